/*
 * Plays a person who fills in a form: real field views in a window are typed into, clicked and
 * picked from, and the outcome is checked on the field models, on the updates the host received
 * and on the values meant for Jira. The models link the two sides, as a view writes into its model
 * and the test reads getServerValue, while a change the test makes on a model has to be brought to
 * the view with refresh. Sheets, pickers and the phone's writing page are looked up from the
 * window's content item, the parts of a field through part(). Answers, animations and deletions
 * come on later turns of the event loop, which is why so many steps wait for a condition instead
 * of checking it at once. The tests run once for Cloud and once for Data Center.
 */
#include "field_form_fixture.h"

#include "core_widgets/attachments/attachment_sheet.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/widgets/field_writing_tools.h"
#include "core_widgets/rich_text/editor/rich_text_controller.h"
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"

#include "core/navigation/toasts.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/users/users_api_calls.h"

#include "support/fake_jira/fault.h"
#include "support/scripted_file_picker.h"

#include <QPointer>
#include <QSignalSpy>
#include <QImage>
#include <QTemporaryDir>

// A QML module linked statically is registered just when something refers to its plugin. Without
// these lines the imports of the modules would fail when the test runs.
Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_FieldWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_RichTextEditorPlugin)

namespace {

using testing_support::itemNamed;
using testing_support::waitUntil;
using testing_support::warnings;

/// The bold "Steps" of the description as Jira's wiki markup (bold text is written in Jira's default colour).
constexpr const char *kDescriptionWiki = "{*}{color:#172b4d}Steps{color}{*}\n";

/// The first shown item under `from` named `name`.
QQuickItem *shownItem(QQuickItem *from, const QString &name)
{
    // A hidden item ends its branch and a null start gives null, so lookups can be nested without
    // a check in between. This sets it apart from itemNamed, which also returns hidden items and
    // leaves the look at isVisible to its caller.
    if (!from || !from->isVisible())
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

// A person types, picks in the real sheet, dates and clears, on Cloud and Data Center.
class FieldFormTest : public FieldFormFixture, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // Set before the base set-up runs, so that the kind of site is already known there.
        cloud = GetParam();
        FieldFormFixture::SetUp();
    }

    /// Opens the description's page, writes a bold "Steps" and sends it with the page's own button.
    void writeDescription()
    {
        click(part(QStringLiteral("description"), QStringLiteral("markdownOpen")));
        QQuickItem *page = nullptr;
        // The item is stored inside the condition, so after the wait `page` is the one found by
        // the look that succeeded. The same pattern is used throughout the file, as views may be
        // made after the click that asks for them.
        ASSERT_TRUE(waitUntil([&] { return (page = shownItem(window.contentItem(), QStringLiteral("fieldWritingPage")))
                                           != nullptr; }));
        QQuickItem *text = itemNamed(page, QStringLiteral("editorText"));
        ASSERT_TRUE(text);
        // The page opens with the editor focused, as PhoneWritingPageTest checks, so the focus has
        // to be taken away first to see that the send button goes with it.
        text->setFocus(false);
        ASSERT_TRUE(waitUntil([&] { return !text->hasActiveFocus(); }));
        EXPECT_FALSE(shownItem(page, QStringLiteral("sendButton"))) << "no send while the editor has no focus";
        click(text);
        ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
        QQuickItem *send = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (send = shownItem(page, QStringLiteral("sendButton"))) != nullptr; }));
        // The bar is tapped once it stands still (the page slides in), and bold is on before typing.
        QQuickItem *bold = nullptr;
        // Starts at a place where the button is not expected, so that the first look does not
        // count as standing still.
        QPointF last(-1, -1);
        ASSERT_TRUE(waitUntil([&] {
            bold = shownItem(page, QStringLiteral("boldButton"));
            // A button without a width has not been laid out yet, so its position says nothing.
            if (!bold || bold->width() <= 0)
                return false;
            const QPointF at = bold->mapToScene(QPointF(0, 0));
            // std::exchange stores the new position and returns the one before, so the wait ends
            // when two looks in a row find the same place. For a page sliding in over 300, 120, 0
            // and 0 that is the fourth look.
            return std::exchange(last, at) == at;
        }));
        click(bold);
        // Letters typed before bold is on would stay plain, and the expected markup has the whole
        // word in bold. The focus must be back as well, because keys go to the item that has it.
        ASSERT_TRUE(waitUntil([&] { return bold->property("on").toBool() && text->hasActiveFocus(); }));
        type(text, QStringLiteral("Steps"));
        click(send);
        // Looks with itemNamed on purpose: the page has to be gone from the item tree and not just
        // be hidden.
        ASSERT_TRUE(waitUntil([&] { return !itemNamed(window.contentItem(), QStringLiteral("fieldWritingPage")); }));
    }
};

// The description's label opens its writing page, as its arrow does; a text field has no
// empty message line under it.
TEST_P(FieldFormTest, TheDescriptionsLabelOpensItsPage)
{
    ASSERT_NO_FATAL_FAILURE(showForm());
    QQuickItem *error = part(QStringLiteral("summary"), QStringLiteral("textFieldError"));
    ASSERT_TRUE(error);
    // The item for the message exists even when there is none, so its visibility is what counts.
    EXPECT_FALSE(error->isVisible());
    click(part(QStringLiteral("description"), QStringLiteral("fieldLabel")));
    EXPECT_TRUE(waitUntil([&] { return shownItem(window.contentItem(), QStringLiteral("fieldWritingPage")) != nullptr; }));
}

// On a phone the description's page has a title bar whose close icon leaves it; on a wide
// window the editor stands in the form, under the row's own label, with no bar of its own.
TEST_P(FieldFormTest, OnlyTheDescriptionsPageHasATitleBar)
{
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "phone");
        // The form of the pass before is destroyed before the layout changes, so that showForm
        // makes a new one under the new setting.
        object.reset();
        services.wideLayout = wide;
        ASSERT_NO_FATAL_FAILURE(showForm());
        QQuickItem *text = nullptr;
        if (!wide) {
            click(part(QStringLiteral("description"), QStringLiteral("markdownOpen")));
            QQuickItem *close = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (close = shownItem(window.contentItem(), QStringLiteral("editorClose"))) != nullptr; }));
            click(close);
            EXPECT_TRUE(waitUntil([&] { return !itemNamed(window.contentItem(), QStringLiteral("fieldWritingPage")); }))
                << "the close icon leaves the unchanged page";
            continue;
        }
        // Nothing is clicked here. The editor is looked up under the field's own row, which shows
        // that it is part of the form and not a page over it.
        ASSERT_TRUE(waitUntil([&] { return (text = part(QStringLiteral("description"), QStringLiteral("editorText"))) && text->isVisible(); }));
        EXPECT_FALSE(shownItem(window.contentItem(), QStringLiteral("editorClose")));
    }
    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// On a phone a rich-text field's page opens ready to write: the editor has the keyboard, so
// its caret and its row of buttons with the send show at once; a transition's comment page
// shows its placeholder as well. The description's page has none.
class PhoneWritingPageTest : public FieldFormTest
{
protected:
    // Shows a form of one rich-text field, opens its page and expects the editor to take the focus
    // without any help from the test. Project type, field id and screen are the inputs, the
    // placeholder is the expected difference. A failed ASSERT leaves this helper alone; that is
    // enough, as the tests calling it do nothing afterwards.
    void expectReadyToWrite(const char *projectType, const char *fieldId, ScreensEnum form, bool placeholder)
    {
        services.projectTypeKey = QString::fromLatin1(projectType);
        auto field = std::make_shared<MarkdownFieldModel>(QLatin1String(fieldId), QStringLiteral("Text"), std::nullopt);
        field->screensType = form;
        host.models = {field};
        ASSERT_NO_FATAL_FAILURE(showForm(host.models));
        click(part(QLatin1String(fieldId), QStringLiteral("markdownOpen")));
        QQuickItem *page = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (page = shownItem(window.contentItem(), QStringLiteral("fieldWritingPage"))) != nullptr; }));
        QQuickItem *text = itemNamed(page, QStringLiteral("editorText"));
        ASSERT_TRUE(text);
        EXPECT_TRUE(waitUntil([&] { return text->hasActiveFocus(); })) << "no tap is needed to write";
        EXPECT_TRUE(text->property("cursorVisible").toBool());
        EXPECT_TRUE(waitUntil([&] { return shownItem(page, QStringLiteral("sendButton")) != nullptr; }))
            << "the buttons and the send show with the keyboard";
        // Both sides are booleans, so a missing placeholder fails as well as one that should not
        // be there.
        EXPECT_EQ(shownItem(page, QStringLiteral("editorPlaceholder")) != nullptr, placeholder);
        object.reset();
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(PhoneWritingPageTest, TheDescriptionsPage)
{
    expectReadyToWrite("software", "description", ScreensEnum::CreateScreen, false);
}

TEST_P(PhoneWritingPageTest, ATransitionsCommentPage)
{
    expectReadyToWrite("software", "comment", ScreensEnum::TransitionFieldsScreens, true);
}

// Differs from the test before in the project type alone, and the same result is expected: on a
// phone the service desk's page is just as ready to write.
TEST_P(PhoneWritingPageTest, AServiceDesksTransitionCommentPage)
{
    expectReadyToWrite("service_desk", "comment", ScreensEnum::TransitionFieldsScreens, true);
}

// On a wide window a service desk's transition comment stands in the form with the reply and
// the internal note to choose from: the choice marks the field, so an agent's note never goes
// to the customer unasked.
TEST_P(FieldFormTest, AWideServiceDeskTransitionsCommentChoosesReplyOrInternalNote)
{
    // The choice speaks the app's language: its word for internal, capitalised.
    session.translations = {{QStringLiteral("internal"), QStringLiteral("intern")}};
    services.wideLayout = true;
    services.projectTypeKey = QStringLiteral("service_desk");
    // Field id, screen and project type are those of the service desk's comment page on a phone;
    // the wide layout is what puts the editor into the form.
    auto comment = std::make_shared<MarkdownFieldModel>(QStringLiteral("comment"), QStringLiteral("Comment"), std::nullopt);
    comment->screensType = ScreensEnum::TransitionFieldsScreens;
    host.models = {comment};
    ASSERT_NO_FATAL_FAILURE(showForm(host.models));
    QQuickItem *internal = nullptr;
    QQuickItem *reply = nullptr;
    // Both buttons are searched under the field's row, and shownItem copes with a row that has no
    // editor yet. The width is checked because a button that is not laid out has no middle to
    // click on.
    ASSERT_TRUE(waitUntil([&] {
        internal = shownItem(part(QStringLiteral("comment"), QStringLiteral("fieldWritingPage")), QStringLiteral("internalSegment"));
        reply = shownItem(part(QStringLiteral("comment"), QStringLiteral("fieldWritingPage")), QStringLiteral("replySegment"));
        return internal && reply && internal->width() > 0;
    })) << "the form offers the choice";
    // No translation was given for the reply, so its English words stay, while "intern" from the
    // table above appears with a capital letter.
    EXPECT_EQ(reply->property("text").toString(), QStringLiteral("Reply to customer"));
    EXPECT_EQ(internal->property("text").toString(), QStringLiteral("Intern"));
    EXPECT_TRUE(reply->property("checked").toBool()) << "a reply until the agent chooses the note";
    click(internal);
    // The choice has to arrive in the model, where the flag marks the comment as internal. It is
    // tried in both directions, so that a choice which could not be taken back would fail.
    EXPECT_TRUE(waitUntil([&] { return comment->isInternalNote; }));
    click(reply);
    EXPECT_TRUE(waitUntil([&] { return !comment->isInternalNote; }));
    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The description's page speaks the app's language: its style menu names the normal text in it.
TEST_P(FieldFormTest, TheDescriptionsPageSpeaksTheAppsLanguage)
{
    // The table is filled before the form is made, so the views find the words when they are
    // created. Each key has a text of its own, so a mixed-up key shows as the wrong sentence.
    session.translations = {{QStringLiteral("addComment"), QStringLiteral("Kommentar hinzufügen")},
                            {QStringLiteral("normalText"), QStringLiteral("Normaler Text")},
                            {QStringLiteral("replyToCustomer"), QStringLiteral("Dem Kunden antworten")},
                            {QStringLiteral("addInternalNote"), QStringLiteral("Interne Notiz hinzufügen")}};
    ASSERT_NO_FATAL_FAILURE(showForm());
    click(part(QStringLiteral("description"), QStringLiteral("markdownOpen")));
    QQuickItem *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shownItem(window.contentItem(), QStringLiteral("fieldWritingPage"))) != nullptr; }));
    // These three are read from the page's properties and not from drawn text, since the
    // description's page does not show its placeholder.
    EXPECT_EQ(page->property("placeholderText").toString(), QStringLiteral("Kommentar hinzufügen"));
    EXPECT_EQ(page->property("replyLabel").toString(), QStringLiteral("Dem Kunden antworten"));
    EXPECT_EQ(page->property("internalLabel").toString(), QStringLiteral("Interne Notiz hinzufügen"));
    QQuickItem *text = itemNamed(page, QStringLiteral("editorText"));
    ASSERT_TRUE(text);
    // The row with the style menu is there while the editor has the focus, so the focus is given
    // before the menu's text is looked for.
    text->forceActiveFocus();
    EXPECT_TRUE(waitUntil([&] { return itemWithText(page, QStringLiteral("Normaler Text")) != nullptr; }));
    EXPECT_FALSE(itemWithText(page, QStringLiteral("Normal Text")));
    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The description's page carries the form's own tools in its editor's row: the paper clip's
// files join the form's attachment field (drawn again behind the page) and the text, the
// device box writes the device text, and "@" offers the project's users.
TEST_P(FieldFormTest, TheDescriptionPageAttachesToTheFormAddsTheDeviceAndMentionsTheProjectsUsers)
{
    // This folder and the objects below it are used by reference in the functions handed to
    // services. They have to outlive each call made through the form, which is why the form is
    // destroyed at the end of the body, while they still exist.
    QTemporaryDir files;
    AttachmentsApiCalls attachmentCalls{api};
    UsersApiCalls users{api};
    ScriptedFilePicker picker;
    Toasts toasts{clock, nullptr};
    // Does without the sheet's view and calls its methods in the order a person would tap: attach,
    // upload, close. With returnAttachments set, the picked files come back as the sheet's result,
    // and the field takes them from there.
    services.attachments.pick = [&]() -> QCoro::Task<QList<PickedAttachment>> {
        AttachmentSheet::Options options;
        options.returnAttachments = true;
        AttachmentSheet sheet(attachmentCalls, picker, toasts, options);
        sheet.attachFile();
        sheet.upload();
        sheet.close();
        // The result is awaited here and not passed on as a task, because the sheet is a local of
        // this coroutine: it stays alive in the coroutine's frame until the await is over.
        auto result = sheet.result();
        co_return co_await std::move(result);
    };
    const QString device = QStringLiteral("A: Device Specs\n    1- OS Name: linux\n");
    services.writing.deviceSpecs = [device] { return device; };
    services.writing.mentionUsers = [&users](QString key, QString query) {
        return users.mentionUserInCreate(std::move(key), std::move(query));
    };
    // The form's site knows no users: it answers the project's user search with one.
    on(*site, QStringLiteral("/rest/api/2/user/viewissue/search"),
       Reply{200, R"([{"accountId":"5b109f2e9729b51b54dc274d","name":"alex","displayName":"Alex Rivera",
                      "emailAddress":"alex@example.com","active":true,
                      "avatarUrls":{"48x48":"/avatars/alex-48.png","32x32":"/avatars/alex-32.png"}}])", "application/json", {}});
    // The metadata's form with an attachment field after its other fields.
    FieldModels models = build();
    ASSERT_FALSE(models.empty());
    const auto attachments = std::make_shared<AttachmentFieldModel>(QStringLiteral("attachment"),
                                                                    FieldBasics::labelled(QStringLiteral("Attachment")), false);
    models.push_back(attachments);
    for (const FieldModelPtr &model : models)
        model->screensType = ScreensEnum::CreateScreen;
    host.models = models;
    ASSERT_NO_FATAL_FAILURE(showForm(models));

    click(part(QStringLiteral("description"), QStringLiteral("markdownOpen")));
    QQuickItem *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shownItem(window.contentItem(), QStringLiteral("fieldWritingPage"))) != nullptr; }));
    // The controller gives the text and the markup themselves, so the checks below do not depend
    // on how the editor draws them.
    auto *controller = page->property("controller").value<RichTextController *>();
    ASSERT_TRUE(controller);
    QQuickItem *text = itemNamed(page, QStringLiteral("editorText"));
    ASSERT_TRUE(text);
    QQuickItem *clip = nullptr;
    QQuickItem *box = nullptr;
    // The row is tapped once it stands still (the page slides in).
    QPointF last(-1, -1);
    ASSERT_TRUE(waitUntil([&] {
        // The focus is asked for again on each look, since the row with the two buttons is there
        // just while the text has it.
        text->forceActiveFocus();
        clip = shownItem(page, QStringLiteral("fieldAttachmentButton"));
        box = shownItem(page, QStringLiteral("fieldDeviceSpecsBox"));
        if (!clip || !box || clip->width() <= 0)
            return false;
        const QPointF at = clip->mapToScene(QPointF(0, 0));
        return std::exchange(last, at) == at;
    }));

    // A press on the row's own buttons takes the keyboard from the text, as a real window's
    // focus change does: the row stays while the press lasts and the text gets it back.
    const auto pressAwayFromTheText = [&](QQuickItem *button) {
        // Press and release are sent one by one, so that the focus can be taken away in between; a
        // single mouseClick would leave no room for that. The position is the button's middle, in
        // the window's coordinates.
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(&window, at);
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        text->setFocus(false);
        // Gives the bindings that follow the focus their turn while the button is still held down.
        // If they hid the row now, the release would miss the button.
        QCoreApplication::processEvents();
        ASSERT_TRUE(button->isVisible()) << "the row went with the keyboard";
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
        ASSERT_TRUE(waitUntil([&] { return text->hasActiveFocus(); }));
    };
    ASSERT_NO_FATAL_FAILURE(pressAwayFromTheText(box));
    ASSERT_TRUE(waitUntil([&] { return controller->plainText().contains(device); }));
    // The box shows as ticked once its text stands in the description.
    EXPECT_TRUE(box->property("checked").toBool());
    QQuickItem *at = shownItem(page, QStringLiteral("mentionButton"));
    ASSERT_TRUE(at);
    ASSERT_NO_FATAL_FAILURE(pressAwayFromTheText(at));
    ASSERT_TRUE(waitUntil([&] { return controller->plainText().endsWith(QLatin1String("@\n")); }));
    // Takes the "@" back, so that the "@al" typed further down is the one mention being written.
    QTest::keyClick(&window, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !controller->plainText().contains(u'@'); }));

    QFile shot(files.filePath(QStringLiteral("shot.png")));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(shot.fileName(), "PNG"));
    // A list of answers, each a list of files: the first question put to the picker is answered
    // with this one picture. It has to be there before the clip is tapped, because the tap asks
    // the picker.
    picker.answers = {{shot.fileName()}};
    click(clip);
    ASSERT_TRUE(waitUntil([&] { return attachments->entries.size() == 1; }));
    EXPECT_EQ(attachments->entries.first().file, shot.fileName());
    // An update names the screen and the index of the changed field, here the attachment field and
    // not the description whose page was in use.
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, indexOf(QStringLiteral("attachment"))));
    // U+FFFC is the object replacement character, which Qt's text documents hold in the place of
    // an inline picture.
    EXPECT_TRUE(controller->plainText().contains(QChar(0xFFFC))) << "the picture stands in the text";
    QObject *attachmentRow = nullptr;
    for (QObject *field : form->fields()) {
        if (field->property("fieldId").toString() == QLatin1String("attachment"))
            attachmentRow = field;
    }
    ASSERT_TRUE(attachmentRow);
    // The row's property is read because the form lies behind the open page at this point.
    EXPECT_EQ(attachmentRow->property("tiles").toList().size(), 1) << "the form's attachment field shows the file";

    text->forceActiveFocus();
    // Typed text goes in at the caret, so the caret is put behind the picture and the device text
    // first.
    controller->placeCaretAtEnd();
    // A failed search shows its own words in the panel, a running one a spinner.
    const QString userSearch = QStringLiteral("/rest/api/2/user/viewissue/search");
    // One search is answered with status 400 and a message of its own; times(1) lets the later
    // searches through. The panel has to show that very message and not a general one.
    site->addFault("GET", userSearch,
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Searching is off"))).times(1));
    type(text, QStringLiteral("@al"));
    // The search starts when typing has rested for this long on the test's clock, so until the
    // clock is moved no request goes out for "al".
    clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    QQuickItem *failure = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (failure = shownItem(window.contentItem(), QStringLiteral("mentionFailure"))) != nullptr; }));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("Searching is off"));
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", userSearch, fake_jira::Fault::normal().heldBy(hold).times(1));
    type(text, QStringLiteral("e"));
    // Counted before the clock moves on, so the search for "ale" is the one to be added. The check
    // further down expects exactly one more, which also catches a second request for the same
    // text.
    const qsizetype searches = site->requestsTo(userSearch).size();
    clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    // At this point the request has reached the site and its answer is held back, so the spinner
    // is bound to stay until release. Without the hold it could come and go between two looks.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return shownItem(window.contentItem(), QStringLiteral("mentionLoading")) != nullptr; }));
    EXPECT_FALSE(shownItem(window.contentItem(), QStringLiteral("mentionFailure")));
    hold->release();
    // The panel lies over the window, at the caret.
    QQuickItem *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = shownItem(window.contentItem(), QStringLiteral("mentionRow0"))) != nullptr; }));
    EXPECT_TRUE(itemWithText(row, QStringLiteral("Alex Rivera")));
    EXPECT_FALSE(shownItem(window.contentItem(), QStringLiteral("mentionLoading")));
    // Each user with the round 32-pixel picture of the record.
    QQuickItem *avatar = shownItem(row, QStringLiteral("mentionAvatar"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->size(), QSizeF(32, 32));
    EXPECT_TRUE(avatar->property("round").toBool());
    // The record offers pictures of 48 and 32 pixels; the one that fits the drawn size has to be
    // taken.
    EXPECT_EQ(avatar->property("url").toString(), QStringLiteral("/avatars/alex-32.png"));
    // The row's second line is the site's own handle: the e-mail address on Cloud (whose
    // users have no user name), the user name on Data Center.
    EXPECT_TRUE(itemWithText(row, cloud ? QStringLiteral("@ alex@example.com") : QStringLiteral("@ alex")));
    const auto sent = site->requestsTo(userSearch);
    // The failed search and the one for "ale" went to the same path, so the last request in the
    // list is the one whose project key is checked next.
    ASSERT_EQ(sent.size(), searches + 1);
    EXPECT_EQ(sent.last().queryValue(QStringLiteral("projectKey")), projectKey);
    // The panel's tap takes the keyboard too (to the page's popup): typing goes on in the text.
    ASSERT_NO_FATAL_FAILURE(pressAwayFromTheText(row));
    // The choice has to replace the typed query. If "@ale" stayed, the text would hold the query
    // and the mention side by side.
    ASSERT_TRUE(waitUntil([&] { return !controller->plainText().contains(QLatin1String("@ale")); }));
    // The chosen user stands as a mention, which the markup the field sends names by the site's
    // own id of the user.
    const QString wiki = controller->wikiMarkup();
    EXPECT_TRUE(wiki.contains(cloud ? QLatin1String("[~accountId:5b109f2e9729b51b54dc274d]") : QLatin1String("[~alex]")))
        << wiki.toStdString();

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// Goes through text, number, choice, date and rich text in one form and checks after each step
// what the model holds as its value. The clearing at the end needs the values set before it, so
// the order of the parts matters.
TEST_P(FieldFormTest, APersonTypesPicksDatesAndClearsInTheForm)
{
    ASSERT_NO_FATAL_FAILURE(showForm());

    // Every field has its view, the required ones their mark.
    QStringList shown;
    // Builds a list of "id:kind" pairs for the failure trace, so that a field missing from the
    // form can be told from one that has a row but no view.
    for (QObject *field : form->fields())
        shown << field->property("fieldId").toString() + QLatin1Char(':') + field->property("kind").toString();
    SCOPED_TRACE(shown.join(QLatin1Char(' ')).toStdString());
    for (const char *id : {"summary", "priority", "duedate", "customfield_10030", "labels"})
        EXPECT_TRUE(itemNamed(root, QStringLiteral("field_") + QLatin1String(id))) << id;
    EXPECT_TRUE(part(QStringLiteral("summary"), QStringLiteral("fieldRequiredMark"))->isVisible());
    EXPECT_FALSE(part(QStringLiteral("priority"), QStringLiteral("fieldRequiredMark"))->isVisible());

    // Typing: the summary keeps its text, the number field a number or nothing.
    type(part(QStringLiteral("summary"), QStringLiteral("textFieldInput")), QStringLiteral("Fix login"));
    EXPECT_EQ(modelOf(QStringLiteral("summary"))->getServerValue(), boost::json::value("Fix login"));
    EXPECT_TRUE(part(QStringLiteral("summary"), QStringLiteral("textFieldClear"))->isVisible());
    QQuickItem *points = part(QStringLiteral("customfield_10030"), QStringLiteral("textFieldInput"));
    // "12a" is not a number, so the model gives no value at all rather than a part of it. One
    // Backspace leaves "12", and the value becomes the number 12.0, not a text.
    type(points, QStringLiteral("12a"));
    EXPECT_EQ(modelOf(QStringLiteral("customfield_10030"))->getServerValue(), std::nullopt);
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(modelOf(QStringLiteral("customfield_10030"))->getServerValue(), boost::json::value(12.0));

    // Picking in the real single-select sheet.
    click(part(QStringLiteral("priority"), QStringLiteral("fieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->sheet() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return itemWithText(window.contentItem(), QStringLiteral("Medium")) != nullptr; }));
    // Searched in the sheet, the one row left is picked.
    form->sheet()->onTextChanged(QStringLiteral("Med"));
    // Waits until the filter has taken "Low" away, because pick goes by position: too early, the
    // first row of the full list would be taken instead of "Medium".
    ASSERT_TRUE(waitUntil([&] { return !itemWithText(window.contentItem(), QStringLiteral("Low")); }));
    form->sheet()->pick(0, 0);
    ASSERT_TRUE(waitUntil([&] { return form->sheet() == nullptr; }));
    EXPECT_EQ(modelOf(QStringLiteral("priority"))->getServerValue(), boost::json::parse(R"({"id":"3"})"));
    EXPECT_TRUE(itemWithText(itemNamed(root, QStringLiteral("field_priority")), QStringLiteral("Medium")));
    ASSERT_FALSE(host.updates.empty());
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, indexOf(QStringLiteral("priority"))));

    // Dating: the day picker opens on today's month.
    click(part(QStringLiteral("duedate"), QStringLiteral("fieldCard")));
    QQuickItem *grid = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (grid = itemNamed(window.contentItem(), QStringLiteral("dayPickerGrid")))
                                       && grid->isVisible(); }));
    QQuickItem *month = itemNamed(window.contentItem(), QStringLiteral("dayPickerMonth"));
    ASSERT_TRUE(month);
    // The year comes from the test's clock, so the check does not depend on the day on which the
    // tests are run.
    EXPECT_TRUE(month->property("text").toString().endsWith(QLatin1String("2025")));
    click(itemWithText(grid, QStringLiteral("15")));
    // The clock stands in June 2025, so the 15 in the grid becomes 2025-06-15. A date without a
    // time is sent as the day alone.
    EXPECT_EQ(modelOf(QStringLiteral("duedate"))->getServerValue(), boost::json::value("2025-06-15"));
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, indexOf(QStringLiteral("duedate"))));

    // Writing the description in the editor's page: its send shows while the editor has the focus; the
    // field keeps the Markdown as its text and the wiki markup for Jira.
    ASSERT_NO_FATAL_FAILURE(writeDescription());
    const auto description = std::dynamic_pointer_cast<MarkdownFieldModel>(modelOf(QStringLiteral("description")));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->text, QStringLiteral("**Steps**"));
    EXPECT_EQ(description->getServerValue(), boost::json::value(kDescriptionWiki));
    // The card shows this hint in place of the written text. The blank at its end belongs to the
    // text that is compared.
    EXPECT_TRUE(itemWithText(itemNamed(root, QStringLiteral("field_description")), QStringLiteral("Click to preview Data ")));

    // The values the form will send, as the field models hold them.
    EXPECT_EQ(modelOf(QStringLiteral("labels"))->getServerValue(), boost::json::value(boost::json::object()));

    // Clearing: the choice goes back to the empty map, the text to nothing with the label as hint.
    ASSERT_TRUE(waitUntil([&] { return part(QStringLiteral("priority"), QStringLiteral("selectFieldClear"))->isVisible(); }));
    click(part(QStringLiteral("priority"), QStringLiteral("selectFieldClear")));
    // Cleared fields differ by kind: a choice gives an empty object, while a text or a date gives
    // no value at all, as the checks below show.
    EXPECT_EQ(modelOf(QStringLiteral("priority"))->getServerValue(), boost::json::value(boost::json::object()));
    click(part(QStringLiteral("summary"), QStringLiteral("textFieldClear")));
    EXPECT_EQ(modelOf(QStringLiteral("summary"))->getServerValue(), std::nullopt);
    EXPECT_EQ(part(QStringLiteral("summary"), QStringLiteral("textFieldInput"))->property("placeholderText").toString(),
              QStringLiteral("Summary"));
    click(part(QStringLiteral("duedate"), QStringLiteral("dateFieldClear")));
    EXPECT_EQ(modelOf(QStringLiteral("duedate"))->getServerValue(), std::nullopt);

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// Looks at what is sent instead of at single models, so it also covers the step from a model's
// value to an entry of the request. Some values are set and then taken back on the way, since just
// the last state may arrive.
TEST_P(FieldFormTest, TheCreateRequestCarriesWhatWasTypedPickedDatedAndCleared)
{
    ASSERT_NO_FATAL_FAILURE(showForm());

    type(part(QStringLiteral("summary"), QStringLiteral("textFieldInput")), QStringLiteral("Fix login"));
    type(part(QStringLiteral("customfield_10030"), QStringLiteral("textFieldInput")), QStringLiteral("8"));

    // The priority picked in the real sheet, then another one after clearing it.
    click(part(QStringLiteral("priority"), QStringLiteral("fieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->sheet() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return itemWithText(window.contentItem(), QStringLiteral("Medium")) != nullptr; }));
    // This pick is there to be cleared again; the value that counts is the one picked after it.
    form->sheet()->pick(0, 1);
    ASSERT_TRUE(waitUntil([&] { return form->sheet() == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return part(QStringLiteral("priority"), QStringLiteral("selectFieldClear"))->isVisible(); }));
    click(part(QStringLiteral("priority"), QStringLiteral("selectFieldClear")));
    click(part(QStringLiteral("priority"), QStringLiteral("fieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->sheet() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return itemWithText(window.contentItem(), QStringLiteral("Medium")) != nullptr; }));
    form->sheet()->onTextChanged(QStringLiteral("Med"));
    ASSERT_TRUE(waitUntil([&] { return !itemWithText(window.contentItem(), QStringLiteral("Low")); }));
    form->sheet()->pick(0, 0);
    ASSERT_TRUE(waitUntil([&] { return form->sheet() == nullptr; }));

    // A typed label in the real multi-select sheet.
    click(part(QStringLiteral("labels"), QStringLiteral("multiFieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->multiSheet() != nullptr; }));
    form->multiSheet()->onTextChanged(QStringLiteral("backend"));
    // The typed search goes out once typing rests; the label can be added when its answer is in.
    clock.advanceMs(MultiBoxSearchBottomSheet::kDebounceMs);
    ASSERT_TRUE(waitUntil([&] { return form->multiSheet()->addShown(); }));
    form->multiSheet()->addTypedLabel();
    QQuickItem *done = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (done = itemNamed(window.contentItem(), QStringLiteral("multiSheetDone")))
                                       && done->isVisible(); }));
    click(done);
    ASSERT_TRUE(waitUntil([&] { return form->multiSheet() == nullptr; }));

    // A due date from the day picker, and the description from the editor's page.
    click(part(QStringLiteral("duedate"), QStringLiteral("fieldCard")));
    QQuickItem *grid = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (grid = itemNamed(window.contentItem(), QStringLiteral("dayPickerGrid")))
                                       && grid->isVisible(); }));
    click(itemWithText(grid, QStringLiteral("15")));
    // The helper's own ASSERT would end the helper and not this test, so a failure in it is passed
    // on here.
    ASSERT_NO_FATAL_FAILURE(writeDescription());

    // The story points typed, then cleared: the field is left out.
    click(part(QStringLiteral("customfield_10030"), QStringLiteral("textFieldClear")));

    // The form's values go to Jira as the create screen sends them.
    const boost::json::object values = sendCreate();
    SCOPED_TRACE(boost::json::serialize(values));
    // An expected entry of the request, with its value as JSON text. A null value stands for
    // kDescriptionWiki, which is compared as a string and not parsed, because its line break would
    // not be valid inside a JSON text.
    struct Sent
    {
        const char *field;
        const char *value;
    };
    for (const Sent &expected : {Sent{"project", R"({"key":"TRL"})"},
                                 Sent{"issuetype", R"({"id":"10001"})"},
                                 Sent{"summary", R"("Fix login")"},
                                 Sent{"priority", R"({"id":"3"})"},
                                 Sent{"labels", R"(["backend"])"},
                                 Sent{"duedate", R"("2025-06-15")"},
                                 Sent{"description", nullptr}}) {
        SCOPED_TRACE(expected.field);
        // Checked first because at() throws on a key that is missing, which would end the test and
        // leave the entries after it unchecked.
        ASSERT_TRUE(values.contains(expected.field));
        EXPECT_EQ(values.at(expected.field),
                  expected.value ? boost::json::parse(expected.value) : boost::json::value(kDescriptionWiki));
    }
    EXPECT_FALSE(values.contains("customfield_10030")) << "a cleared number is left out";

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FieldFormTest, TheAttachmentFieldAddsFilesFromItsEmptyBoxAndCountsThoseBeyondItsTiles)
{
    auto field = std::make_shared<AttachmentFieldModel>(QStringLiteral("attachment"),
                                                        FieldBasics::labelled(QStringLiteral("Attachment")), false);
    field->screensType = ScreensEnum::CreateScreen;
    host.models = {field};
    int sheets = 0;
    // Answers with twelve files that exist in name alone, so neither a sheet nor a disk is needed.
    // The counter shows that one tap asks for files once.
    services.attachments.pick = [&sheets]() -> QCoro::Task<QList<PickedAttachment>> {
        ++sheets;
        QList<PickedAttachment> files;
        for (int i = 0; i < 12; ++i) {
            PickedAttachment file;
            file.file = QStringLiteral("/files/notes%1.txt").arg(i);
            file.kind = QStringLiteral("text");
            file.type = QStringLiteral("txt");
            file.name = QFileInfo(file.file).fileName();
            file.fileSize = 2048;
            files << file;
        }
        co_return files;
    };
    ASSERT_NO_FATAL_FAILURE(showForm({field}));

    QQuickItem *box = part(QStringLiteral("attachment"), QStringLiteral("attachmentEmptyBox"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    // With no files the box is the one way to add some, so the controls at the end of the row stay
    // hidden.
    EXPECT_FALSE(part(QStringLiteral("attachment"), QStringLiteral("attachmentTrailing"))->isVisible());
    click(box);
    ASSERT_TRUE(waitUntil([&] { return field->entries.size() == 12; }));
    EXPECT_EQ(sheets, 1);
    QQuickItem *more = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        more = part(QStringLiteral("attachment"), QStringLiteral("attachmentMore"));
        return more && more->isVisible();
    }));
    EXPECT_TRUE(itemWithText(more, QStringLiteral("4"))) << "twelve files: eight tiles and the four others counted";
    EXPECT_FALSE(part(QStringLiteral("attachment"), QStringLiteral("attachmentEmptyBox"))->isVisible());
    // Once there are files the two have changed places: the empty box is gone and the link is
    // there for adding more.
    EXPECT_TRUE(part(QStringLiteral("attachment"), QStringLiteral("attachmentAddLink"))->isVisible());
    ASSERT_FALSE(host.updates.empty());
    // The form has this one field, so the update carries the index 0.
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, 0));

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FieldFormTest, ACardsTapClosesTheKeyboardAndADisabledFieldOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(showForm());
    QQuickItem *summary = part(QStringLiteral("summary"), QStringLiteral("textFieldInput"));
    ASSERT_TRUE(summary);

    // Another field's card takes the keyboard away before its picker opens.
    summary->forceActiveFocus();
    ASSERT_TRUE(summary->hasActiveFocus());
    click(part(QStringLiteral("priority"), QStringLiteral("fieldCard")));
    // Checked without a wait: the focus has to be gone as soon as the click returns, before the
    // picker appears.
    EXPECT_FALSE(summary->hasActiveFocus());
    ASSERT_TRUE(waitUntil([&] { return form->sheet() != nullptr; }));
    form->sheet()->close();
    ASSERT_TRUE(waitUntil([&] { return form->sheet() == nullptr; }));

    // A disabled field's card opens nothing.
    modelOf(QStringLiteral("priority"))->isDisabled = true;
    // isDisabled is a plain member of the model, so setting it tells nobody. The row has to be
    // refreshed before the click, or the card would still act as enabled.
    for (QObject *field : form->fields()) {
        if (field->property("fieldId").toString() == QLatin1String("priority"))
            QMetaObject::invokeMethod(field, "refresh");
    }
    click(part(QStringLiteral("priority"), QStringLiteral("fieldCard")));
    // There is nothing to wait for when nothing is to happen. One round of the event loop gives a
    // sheet that was wrongly asked for the chance to open before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->sheet(), nullptr);

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FieldFormTest, ADateAndTimeIsPickedOnTheWheelsAndACancelledDayChangesNothing)
{
    auto when = std::make_shared<DateTimeFieldModel>(QStringLiteral("customfield_10070"), true, false,
                                                     FieldBasics::labelled(QStringLiteral("Starts")));
    when->screensType = ScreensEnum::CreateScreen;
    host.models = {when};
    ASSERT_NO_FATAL_FAILURE(showForm({when}));

    // Hides the function of the same name within this test. It takes the first item with that name
    // and gives null while that one is hidden, which is enough here, as the form has a single date
    // field.
    const auto shownItem = [this](const char *name) -> QQuickItem * {
        QQuickItem *item = itemNamed(window.contentItem(), QLatin1String(name));
        return item && item->isVisible() ? item : nullptr;
    };

    // A cancelled day picker leaves the field empty.
    click(part(QStringLiteral("customfield_10070"), QStringLiteral("fieldCard")));
    ASSERT_TRUE(waitUntil([&] { return shownItem("dayPickerGrid") != nullptr; }));
    click(shownItem("dayPickerCancel"));
    ASSERT_TRUE(waitUntil([&] { return shownItem("dayPickerGrid") == nullptr; }));
    // A cancelled picker is no change: the model stays without a value, and the host hears
    // nothing.
    EXPECT_EQ(when->getServerValue(), std::nullopt);
    EXPECT_TRUE(host.updates.empty());

    // The day, then the time on the wheels.
    click(part(QStringLiteral("customfield_10070"), QStringLiteral("fieldCard")));
    QQuickItem *grid = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (grid = shownItem("dayPickerGrid")) != nullptr; }));
    click(itemWithText(grid, QStringLiteral("15")));
    QQuickItem *hours = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (hours = shownItem("timePickerHours")) != nullptr; }));
    EXPECT_EQ(hours->property("currentIndex").toInt(), 0) << "the first time starts at midnight";
    // The wheels are set by their index instead of being flicked. Hours and minutes both start at
    // 0, so the index is the number itself, and 14 and 30 give 14:30.
    hours->setProperty("currentIndex", 14);
    shownItem("timePickerMinutes")->setProperty("currentIndex", 30);
    click(shownItem("timePickerOk"));
    ASSERT_TRUE(waitUntil([&] { return shownItem("timePickerHours") == nullptr; }));
    // The value for Jira has its offset written without a colon, the text drawn in the field has
    // it with one; the two forms are checked side by side.
    EXPECT_EQ(when->getServerValue(), boost::json::value("2025-06-15T14:30:00.000+0200"));
    // One update for day and time together. If picking the day alone already counted as a change,
    // there would be two.
    ASSERT_EQ(host.updates.size(), 1u);
    EXPECT_TRUE(itemWithText(itemNamed(root, QStringLiteral("field_customfield_10070")),
                             QStringLiteral("dt:2025-06-15T14:30:00.000+02:00")));
    EXPECT_TRUE(part(QStringLiteral("customfield_10070"), QStringLiteral("dateFieldClear"))->isVisible());

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FieldFormTest, TheSimpleDatePickerHandsEachPickedDayToItsCaller)
{
    theme.clock.setNowMs(QDateTime(QDate(2025, 6, 10), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    // This picker is used outside a form, so showForm is of no help and the test makes the
    // component itself. The theme and the import path have to be on the engine before setData,
    // which resolves the imports.
    component = std::make_unique<QQmlComponent>(&engine);
    theme.attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The wrapper gathers each day it is handed. It assigns a new array made by concat, because a
    // push into the array of a var property would change it without a change signal.
    component->setData("import Trelliq.FieldWidgets\nSimpleDateTimePicker { property var days: []\n"
                       "    onDatePicked: function(day) { days = days.concat([day]); } }",
                       QUrl(QStringLiteral("qrc:/test/Simple.qml")));
    ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
    // `object` owns the picker; `root` is just a view of it as an item and must not be used once
    // `object` is reset.
    object.reset(component->createWithInitialProperties({{QStringLiteral("dateFormat"), QStringLiteral("yyyy-MM-dd")}}));
    root = qobject_cast<QQuickItem *>(object.get());
    ASSERT_TRUE(root);
    // An item made from a component has no visual parent, and without one it is not drawn and gets
    // no clicks. This sets where it is shown and leaves the ownership with `object`.
    root->setParentItem(window.contentItem());
    window.resize(400, 700);
    root->setWidth(360);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QQuickItem *text = itemNamed(root, QStringLiteral("simpleDateText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Select a date"));
    EXPECT_EQ(root->height(), 55);

    // Opened without a day, the picker shows this month (the scope's clock says June 2025).
    click(root);
    QQuickItem *month = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (month = itemNamed(window.contentItem(), QStringLiteral("dayPickerMonth")))
                                       && month->isVisible(); }));
    EXPECT_TRUE(month->property("text").toString().endsWith(QLatin1String("2025")));
    click(itemWithText(itemNamed(window.contentItem(), QStringLiteral("dayPickerGrid")), QStringLiteral("20")));
    ASSERT_TRUE(waitUntil([&] { return text->property("text").toString() == QLatin1String("2025-06-20"); }));
    const QVariantList days = root->property("days").toList();
    ASSERT_EQ(days.size(), 1);
    // The day comes back from QML as a date with a time, so just its date part is compared.
    EXPECT_EQ(days[0].toDateTime().date(), QDate(2025, 6, 20));

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FieldFormTest, WideLayoutsOpenTheSheetsAsDialogsAndPhonesFromTheBottom)
{
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "phone");
        // The form of the first pass is destroyed before the layout changes, so each pass builds
        // its views under one setting from the start.
        object.reset();
        services.wideLayout = wide;
        FieldBasics basics = FieldBasics::labelled(QStringLiteral("Created"));
        basics.fieldType = FieldType::SearchDateField;
        auto created = std::make_shared<CreateTextFieldModel>(QStringLiteral("created"), std::move(basics),
                                                              CreateTextFieldSettings{});
        created->screensType = ScreensEnum::CreateScreen;
        FieldModels models = build();
        ASSERT_FALSE(models.empty());
        models.push_back(created);
        host.models = models;
        for (const FieldModelPtr &model : models)
            model->screensType = ScreensEnum::CreateScreen;
        ASSERT_NO_FATAL_FAILURE(showForm(models));

        // The multiple choice's sheet.
        click(part(QStringLiteral("labels"), QStringLiteral("multiFieldCard")));
        ASSERT_TRUE(waitUntil([&] { return form->multiSheet() != nullptr; }));
        QQuickItem *popup = itemNamed(window.contentItem(), QStringLiteral("fieldSheetBox"));
        ASSERT_TRUE(popup);
        ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); }));
        // Mapped to the scene, because the box's own position is relative to its parent and could
        // not be compared with the height of the window.
        const QRectF sheet = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
        if (wide) {
            EXPECT_NEAR(sheet.top(), 25, 1) << "a dialog near the top";
            EXPECT_LT(sheet.bottom(), window.height());
        } else {
            EXPECT_NEAR(sheet.bottom(), window.height(), 1) << "a sheet from the bottom";
        }
        QQuickItem *handle = itemNamed(window.contentItem(), QStringLiteral("fieldSheetHandle"));
        EXPECT_EQ(handle->isVisible(), !wide);
        // The sheet's own view starts below a phone's handle, and at a dialog's top.
        const QList<QQuickItem *> layers = popup->parentItem()->childItems();
        // Takes the first sibling of the box as the sheet's content. Another sibling placed before
        // the content would be measured in its stead, so this lookup depends on the order of the
        // popup's children.
        const auto found = std::find_if(layers.begin(), layers.end(), [&](QQuickItem *layer) { return layer != popup; });
        ASSERT_NE(found, layers.end());
        QQuickItem *content = *found;
        const qreal contentTop = content->mapToScene(QPointF()).y();
        if (wide)
            EXPECT_NEAR(contentTop, sheet.top(), 1);
        else
            EXPECT_GE(contentTop, handle->mapToScene(QPointF(0, handle->height())).y());
        click(itemNamed(window.contentItem(), QStringLiteral("multiSheetDone")));
        ASSERT_TRUE(waitUntil([&] { return form->multiSheet() == nullptr; }));

        // The search date options.
        click(part(QStringLiteral("created"), QStringLiteral("textFieldCalendar")));
        QQuickItem *options = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            options = itemNamed(window.contentItem(), QStringLiteral("searchDateBox"));
            return options && options->isVisible();
        }));
        // The date options follow a rule of their own: a wide window has them in its middle, not
        // near the top like the sheets, and a phone has them at the bottom edge.
        const QRectF box = options->mapRectToScene(QRectF(0, 0, options->width(), options->height()));
        if (wide)
            EXPECT_NEAR(box.center().y(), window.height() / 2.0, 1) << "a dialog in the middle";
        else
            EXPECT_NEAR(box.bottom(), window.height(), 1);
        EXPECT_EQ(itemNamed(window.contentItem(), QStringLiteral("searchDateHandle"))->isVisible(), !wide);
        click(itemNamed(window.contentItem(), QStringLiteral("searchDateOption0")));
        // The first option means the last day. The value is the part of a Jira query that comes
        // after the field's name, so "created" with ">= -1d" finds what was created since one day
        // ago.
        EXPECT_EQ(created->getServerValue(), boost::json::value(">= -1d"));
    }

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// A form of many fields gets its rows and their views a slice at a time, one slice a turn
// of the event loop, so the window answers while they are made; a form shown meanwhile
// stops the slices of the one before.
TEST_P(FieldFormTest, ALongFormGetsItsViewsASliceAtATimeAndANewFormStopsTheOldSlices)
{
    // Makes text fields whose ids are the prefix and a running number, such as long0 and long1.
    // The prefix tells later which form a row or view came from.
    const auto texts = [](const QString &prefix, int count) {
        FieldModels models;
        for (int i = 0; i < count; ++i) {
            auto model = std::make_shared<CreateTextFieldModel>(prefix + QString::number(i),
                                                                FieldBasics::labelled(prefix), CreateTextFieldSettings{});
            model->screensType = ScreensEnum::CreateScreen;
            models.push_back(std::move(model));
        }
        return models;
    };
    const auto viewsOf = [this](const QString &prefix) {
        int count = 0;
        // Held in a std::function so that it can call itself. It counts items by name, hidden ones
        // included, so it tells how many views exist; a row that has no view yet adds nothing.
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            count += item->objectName().startsWith(QStringLiteral("field_") + prefix);
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(root);
        return count;
    };
    const int slice = FieldFormView::kRowsPerSlice;
    ASSERT_NO_FATAL_FAILURE(showForm(texts(QStringLiteral("short"), 3)));

    // Long enough for three slices, the last one not full: with slices of 20 this would be 45
    // rows, coming as 20, 20 and 5.
    const FieldModels longForm = texts(QStringLiteral("long"), 2 * slice + 5);
    // Set up after the short form and before the long one. The first slice is not expected to
    // count as an insertion, so the spy is to see the two slices that follow it.
    QSignalSpy added(form->fieldRows(), &QAbstractItemModel::rowsInserted);
    form->show(longForm);
    EXPECT_EQ(form->fields().size(), slice) << "the first slice at once";
    // Views are made where the form scrolls, not for every row.
    ASSERT_TRUE(waitUntil([&] { return viewsOf(QStringLiteral("long")) > 0; }));
    // Fewer views than one slice has rows: having a row does not bring a view with it, just being
    // near the visible part does. The same is checked again when all the rows are in and when the
    // form is scrolled to its end.
    EXPECT_LT(viewsOf(QStringLiteral("long")), slice);
    EXPECT_EQ(viewsOf(QStringLiteral("short")), 0) << "the old form's views are gone";
    ASSERT_TRUE(waitUntil([&] { return form->fields().size() == qsizetype(longForm.size()); }));
    EXPECT_EQ(added.count(), 2) << "two more slices, each on a turn of its own";
    EXPECT_LT(viewsOf(QStringLiteral("long")), slice);
    // Scrolled to its end, the form shows its last row's view and has let the first ones go.
    const QString lastName = QStringLiteral("field_long%1").arg(longForm.size() - 1);
    // Jumps to the end instead of flicking there. The method belongs to Qt's list views and is
    // called by its name, as the test holds a plain item.
    QMetaObject::invokeMethod(testing_support::itemNamed(root, QStringLiteral("fieldFormFlick")), "positionViewAtEnd");
    ASSERT_TRUE(waitUntil([&] { return testing_support::itemNamed(root, lastName) != nullptr; }));
    // An object given to deleteLater is destroyed by a DeferredDelete event, which plain event
    // processing may leave in the queue. Sending these events by hand lets the first row's view
    // really go.
    EXPECT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return testing_support::itemNamed(root, QStringLiteral("field_long0")) == nullptr;
    }));
    EXPECT_LT(viewsOf(QStringLiteral("long")), slice);

    // The replaced rows are freed a slice a turn too: thousands at once would stall the window.
    const QPointer<QObject> firstLong = form->fields().constFirst();
    // A QPointer turns null when its object is destroyed, so the two show when the first and the
    // last row of the long form are freed without keeping them alive.
    const QPointer<QObject> lastLong = form->fields().constLast();
    // One row more than a slice, so a second slice is still due when the next line replaces this
    // form. If it were not stopped, its row would turn up among the four of the final form.
    form->show(texts(QStringLiteral("other"), slice + 1));
    form->show(texts(QStringLiteral("final"), 4));
    // Delivers the deletions asked for so far, once. The first row belongs to the slice that goes
    // at once, the last row to one whose turn has not come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstLong.isNull());
    EXPECT_FALSE(lastLong.isNull()) << "the long form's last slice goes on a later turn";
    EXPECT_TRUE(waitUntil([&] { return lastLong.isNull(); }));
    // Leaves room for a slice that was not stopped to come in; without these turns the checks
    // below could pass just because they came too early.
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(form->fields().size(), 4);
    EXPECT_EQ(viewsOf(QStringLiteral("other")), 0) << "the replaced form's slices stopped";
    EXPECT_EQ(viewsOf(QStringLiteral("final")), 4);
    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// The row's label line: a small grey label on one line, its whole text in a tip on a tap;
// the description's icon tips the description on a tap; an added field's cross, in the accent
// colour, removes it.
TEST_P(FieldFormTest, TheLabelLineTipsTheWholeLabelAndTheDescriptionAndItsCrossRemovesTheField)
{
    const QString label = QStringLiteral("Customer\rreference of the order, as the customer wrote it on the paper form that came by post");
    // Works on a copy, because replace changes the string it is called on and the label with its
    // carriage return is still needed for the field.
    const QString shownLabel = QString(label).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString description = QStringLiteral("What the customer calls the order");
    FieldBasics basics = FieldBasics::labelled(label);
    basics.description = description;
    auto model = std::make_shared<CreateTextFieldModel>(QStringLiteral("customfield_1"), basics, CreateTextFieldSettings{});
    model->screensType = ScreensEnum::CreateScreen;
    int removed = 0;
    // This is the function the cross in the row runs, so the counter shows how often a click on it
    // got through.
    model->removeAnotherFieldFunction = [&removed] { ++removed; };
    ASSERT_NO_FATAL_FAILURE(showForm(FieldModels{model}));

    // The tips the window shows: items outside the form holding the text.
    const auto tipShows = [&](const QString &text) {
        bool found = false;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            // The form is left out as a whole, because its own label holds the same text and would
            // pass for a tip. Hidden items are left out too, as a tip that is not open may still
            // exist.
            if (!item->isVisible() || item == root)
                return;
            // An item without a text property gives an empty string here, which matches none of
            // the texts looked for.
            found |= item->property("text").toString() == text;
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(window.contentItem());
        return found;
    };

    QQuickItem *labelItem = part(QStringLiteral("customfield_1"), QStringLiteral("fieldLabel"));
    ASSERT_TRUE(labelItem);
    EXPECT_EQ(labelItem->property("text").toString(), shownLabel) << "a carriage return shows as a blank";
    const QFont font = labelItem->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_EQ(labelItem->property("lineCount").toInt(), 1);
    // In a window 400 pixels wide this allows 360 less 16, that is 344, and half a pixel for
    // rounding.
    EXPECT_LE(labelItem->width(), window.width() * 0.9 - 16 + 0.5) << "nine tenths of the window, less the icon";
    // Makes sure that the text is not on show before the tap; otherwise the check after it would
    // prove nothing.
    EXPECT_FALSE(tipShows(shownLabel));
    click(labelItem);
    EXPECT_TRUE(waitUntil([&] { return tipShows(shownLabel); })) << "the whole label in a tip";

    QQuickItem *info = part(QStringLiteral("customfield_1"), QStringLiteral("fieldDescriptionButton"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width(), 16);
    click(info);
    EXPECT_TRUE(waitUntil([&] { return tipShows(description); })) << "the description in a tip";

    QQuickItem *cross = part(QStringLiteral("customfield_1"), QStringLiteral("fieldRemoveButton"));
    ASSERT_TRUE(cross);
    EXPECT_LE(cross->mapToScene(QPointF(cross->width(), 0)).x(), window.width()) << "the long label leaves the cross in the row";
    QQuickItem *glyph = cross->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(glyph);
    const ThemeColors colors = theme.theme->colors();
    // The expected colour is worked out by the theme from the accent and the background, not
    // written down as a number, so a change of the theme's colours does not break the test.
    EXPECT_EQ(glyph->property("color").value<QColor>(), theme.theme->legibleOn(colors.AccentColor, colors.Background));
    click(cross);
    EXPECT_EQ(removed, 1);

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// An epic's colour is Jira Software's name of it ("ghx-label-4"): the form shows Jira's epic
// colours with the named one ringed, never the name, and a tapped colour goes to Jira by its name.
TEST_P(FieldFormTest, AnEpicColourIsPickedAmongJirasColoursAndSentByItsName)
{
    // A small create metadata of one project, one issue type and two fields. The form is built
    // from it by the same builder that turns Jira's answer into field models, so the colour field
    // gets its type from the schema and not from the test.
    const char *meta = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10000","name":"Epic","fields":{
      "summary":{"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary","key":"summary"},
      "customfield_10104":{"required":false,"schema":{"type":"string","custom":"com.pyxis.greenhopper.jira:gh-epic-color",
                           "customId":10104},"name":"Epic Color","key":"customfield_10104"}}}]}]})";
    FieldsScreenInput input;
    input.createMeta = model::field_meta::ScreenMetaResponse::fromJson(boost::json::parse(meta));
    input.issueTypeId = QStringLiteral("10000");
    input.projectId = projectId;
    input.projectKey = projectKey;
    // The issue's present colour, given by its name both as the value to show and as the value to
    // send.
    input.prefillValues = boost::json::object{{"customfield_10104", {{"value", "ghx-label-4"}, {"wantedValue", "ghx-label-4"}}}};
    HandleFieldsScreen builder(input, services.fields);
    ASSERT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
    ASSERT_FALSE(host.built.empty());
    // The builder hands its models to the host instead of returning them; the last entry is the
    // one from this run.
    host.models = host.built.back().models;
    for (const FieldModelPtr &model : host.models)
        model->screensType = ScreensEnum::CreateScreen;
    ASSERT_NO_FATAL_FAILURE(showForm(host.models));

    const QString field = QStringLiteral("customfield_10104");
    QQuickItem *input4 = part(field, QStringLiteral("textFieldInput"));
    ASSERT_TRUE(input4);
    // The text input is still part of the view, so it has to be found and then be hidden.
    EXPECT_FALSE(input4->isVisible()) << "no text box holding the colour's name";
    EXPECT_FALSE(itemWithText(root, QStringLiteral("ghx-label-4")));
    const auto swatch = [&](int number) { return part(field, QStringLiteral("epicColorSwatch") + QString::number(number)); };
    // The swatches are counted from 1, so that a swatch's number is the one in the colour's name:
    // swatch 4 stands for ghx-label-4.
    for (int number = 1; number <= 14; ++number)
        ASSERT_TRUE(swatch(number) && swatch(number)->isVisible()) << number;
    // rgba() gives alpha, red, green and blue in this order, so the leading FF means that the
    // colour is opaque.
    EXPECT_EQ(swatch(4)->property("color").value<QColor>().rgba(), 0xFF2A53CCu);
    EXPECT_EQ(swatch(9)->property("color").value<QColor>().rgba(), 0xFFFA7353u);
    EXPECT_TRUE(swatch(4)->property("chosen").toBool());
    EXPECT_FALSE(swatch(9)->property("chosen").toBool());

    click(swatch(9));
    ASSERT_TRUE(waitUntil([&] { return swatch(9)->property("chosen").toBool(); }));
    EXPECT_FALSE(swatch(4)->property("chosen").toBool());
    QList<CreateBody::FormField> fields;
    for (const FieldModelPtr &model : host.models)
        fields << CreateBody::FormField::of(*model);
    // The starting body has an empty "fields" object, so what is found in it afterwards was put
    // there from the form.
    const CreateBody::Built built = CreateBody::build(boost::json::object{{"fields", boost::json::object{}}}, fields, false);
    EXPECT_EQ(built.body.at("fields").at("customfield_10104"), boost::json::value("ghx-label-9"));

    // The cross clears the colour: nothing is ringed and nothing goes to Jira.
    click(part(field, QStringLiteral("textFieldClear")));
    ASSERT_TRUE(waitUntil([&] { return !swatch(9)->property("chosen").toBool(); }));
    // The list is made anew from the models, so that the second body is built from their state
    // after the clearing.
    fields.clear();
    for (const FieldModelPtr &model : host.models)
        fields << CreateBody::FormField::of(*model);
    const CreateBody::Built cleared = CreateBody::build(boost::json::object{{"fields", boost::json::object{}}}, fields, false);
    // The key has to be missing altogether; a null or an empty text in its place would fail here.
    EXPECT_FALSE(cleared.body.at("fields").as_object().contains("customfield_10104"));

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// A drawn form shows each select's value, the issue's or the field's default, before anything is picked.
TEST_P(FieldFormTest, EachSelectShowsItsValueOnceDrawn)
{
    // The issue's own priority comes first: "High" has to be drawn although the field's default is
    // another one, as the second half of the test shows.
    prefill = boost::json::object{{"priority", {{"value", "High"}, {"wantedValue", {{"id", "1"}}}}}};
    ASSERT_NO_FATAL_FAILURE(showForm());
    EXPECT_TRUE(itemWithText(part(QStringLiteral("priority"), QStringLiteral("fieldMiddle")), QStringLiteral("High")));
    prefill = {};
    // The form is made a second time, now without a value from the issue, so what it shows can
    // come from the field's metadata alone.
    ASSERT_NO_FATAL_FAILURE(showForm());
    EXPECT_TRUE(itemWithText(part(QStringLiteral("priority"), QStringLiteral("fieldMiddle")), QStringLiteral("Medium")))
        << "the field's default";
    object.reset();
}

// A location field offers its two buttons and each runs its action; another text field has
// none, whatever it was handed.
TEST_P(FieldFormTest, ALocationFieldsButtonsRunTheirActionsAndOtherFieldsHaveNone)
{
    int located = 0;
    int mapped = 0;
    // Both fields get the same two functions and differ in their id and type, so the buttons can
    // be missing in the second one just because of its type.
    const auto text = [&](const QString &id, std::optional<FieldType> type) {
        auto model = std::make_shared<CreateTextFieldModel>(id, FieldBasics::labelled(id), CreateTextFieldSettings{});
        model->fieldType = type;
        model->screensType = ScreensEnum::CreateScreen;
        model->onMyLocation = [&located] { ++located; };
        model->onAddLocation = [&mapped] { ++mapped; };
        return model;
    };
    ASSERT_NO_FATAL_FAILURE(showForm(FieldModels{text(QStringLiteral("customfield_lat"), FieldType::LocationFields),
                                                 text(QStringLiteral("customfield_2"), std::nullopt)}));
    // No item may be found at all, so a button that is merely hidden would fail as well.
    EXPECT_FALSE(part(QStringLiteral("customfield_2"), QStringLiteral("textFieldMyLocation")));
    EXPECT_FALSE(part(QStringLiteral("customfield_2"), QStringLiteral("textFieldMap")));
    click(part(QStringLiteral("customfield_lat"), QStringLiteral("textFieldMyLocation")));
    EXPECT_EQ(located, 1);
    // Both counters are read after each click, which also catches two buttons wired the wrong way
    // round.
    EXPECT_EQ(mapped, 0);
    click(part(QStringLiteral("customfield_lat"), QStringLiteral("textFieldMap")));
    EXPECT_EQ(mapped, 1);
    EXPECT_EQ(located, 1);
    object.reset();
}

// A search date field's picked day is the day, searched as the range from its start to the next day's.
TEST_P(FieldFormTest, ASearchDatesPickedDayIsShownAndSearchedAsThatDay)
{
    FieldBasics basics = FieldBasics::labelled(QStringLiteral("Created"));
    basics.fieldType = FieldType::SearchDateField;
    auto created = std::make_shared<CreateTextFieldModel>(QStringLiteral("created"), std::move(basics), CreateTextFieldSettings{});
    created->screensType = ScreensEnum::CreateScreen;
    ASSERT_NO_FATAL_FAILURE(showForm(FieldModels{created}));
    // constFirst must not be called on an empty list, so the size is made sure of first.
    ASSERT_EQ(form->fields().size(), 1);
    QObject *row = form->fields().constFirst();
    // The row's methods are called directly, without a click on the calendar. Option 4 is the one
    // that leads on to the date picker instead of setting a value at once.
    QMetaObject::invokeMethod(row, "openDateOptions");
    QMetaObject::invokeMethod(row, "chooseDateOption", Q_ARG(int, 4));
    ASSERT_TRUE(row->property("datePickerOpen").toBool());
    QMetaObject::invokeMethod(row, "pickDate", Q_ARG(QDate, QDate(2025, 6, 12)));
    EXPECT_FALSE(row->property("datePickerOpen").toBool());
    EXPECT_EQ(row->property("text").toString(), QStringLiteral("2025-06-12"));
    EXPECT_TRUE(row->property("clearShown").toBool());
    // The value follows the field's name in the query, so it begins with the operator, and its
    // second half has to name the field again. The upper end is left out of the range: 12 June at
    // 23:59 is found, midnight at the start of 13 June is not.
    EXPECT_EQ(created->getServerValue(), boost::json::value(R"(>= "2025-06-12" AND created < "2025-06-13")"));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *input = part(QStringLiteral("created"), QStringLiteral("textFieldInput"));
        return input && input->property("text").toString() == u"2025-06-12";
    }));
    object.reset();
}

// Runs each test of this suite twice. The parameter ends up in `cloud`, and the generator gives
// the runs readable endings, Cloud and DataCenter, instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Sites, FieldFormTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("Cloud") : std::string("DataCenter");
                         });
// A parameterised suite needs an instantiation of its own, even when its class derives from one
// that has it; without this the phone's three tests would not run. The tests of the base class are
// not repeated by it, as they belong to the other suite.
INSTANTIATE_TEST_SUITE_P(Sites, PhoneWritingPageTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("Cloud") : std::string("DataCenter");
                         });

} // namespace
