/*
 * Follows typed text from an editor into a markdown field's model and on to the form. A
 * TextEditorSession joins one model to one editor; it saves on a toolbar send or, embedded in an
 * edit form, once typing has paused, while a MarkdownRow makes such sessions itself as a page, a
 * sheet or an embedded editor. The host screen decides what a save keeps and whether the form is
 * told, which is why several tests are tables of hosts. Time moves only through clock.advanceMs,
 * and wideLayout is set before the row that depends on it is built.
 */
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/widgets/markdown_row.h"
#include "core_widgets/fields/widgets/rich_text_field_editor.h"
#include "core_widgets/fields/widgets/text_editor_session.h"
#include "core_widgets/rich_text/editor/visibility_choices.h"

#include "field_view_fixture.h"

#include <QSignalSpy>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

/// The whole text typed anew, the caret left at `caret`, as the editor's view reports keys.
void typeText(RichTextFieldEditor &editor, const QString &text, int caret)
{
    // The document ends in a newline that is not part of the typed text. The replaced range stops
    // one short of the end to leave it there, so "Title!" is later saved as "Title!\n".
    EditorController &document = editor.controller()->editor();
    document.replaceText(0, document.documentLength() - 1, text, caret);
}

// Takes off the document's closing newline, so "Steps\n" compares as "Steps". It needs a text of
// at least that one character.
QString shownText(RichTextFieldEditor &editor)
{
    return editor.controller()->plainText().chopped(1);
}

class MarkdownRowsTest : public FieldViewFixture
{
protected:
    // An empty host leaves the screen type unset, and a save then has no form to report to. The
    // default value gives the field a text before an editor touches it.
    std::shared_ptr<MarkdownFieldModel> model(std::optional<ScreensEnum> host,
                                              std::optional<boost::json::value> defaultValue = std::nullopt)
    {
        auto markdown = std::make_shared<MarkdownFieldModel>(QStringLiteral("description"),
                                                             QStringLiteral("Description"), std::move(defaultValue));
        markdown->screensType = host;
        return markdown;
    }

    /// The rich-text editor a row's page or embedded session holds, if it has one.
    static RichTextFieldEditor *editorOf(const TextEditorSession *session)
    {
        // Null for a missing session as well as for another kind of editor, so tests assert on the
        // result before using it.
        return session ? qobject_cast<RichTextFieldEditor *>(session->editorObject()) : nullptr;
    }
};

TEST_F(MarkdownRowsTest, TheToolbarKindFollowsTheHostAndTheProjectType)
{
    struct Case
    {
        std::optional<ScreensEnum> host;
        std::optional<QString> projectType;
        const char *kind;
    };
    // The create and edit cases carry project types that give another kind on a transition or
    // asset screen, which shows that the host is looked at first. On a transition a business
    // project gets the software toolbar, and a missing project type falls back to the description
    // one.
    const Case cases[] = {
        {ScreensEnum::CreateScreen, QStringLiteral("service_desk"), "description"},
        {ScreensEnum::EditScreen, QStringLiteral("software"), "description"},
        {ScreensEnum::TransitionFieldsScreens, QStringLiteral("service_desk"), "serviceDesk"},
        {ScreensEnum::TransitionFieldsScreens, QStringLiteral("business"), "software"},
        {ScreensEnum::TransitionFieldsScreens, std::nullopt, "description"},
        {ScreensEnum::ObjectCreateScreen, QStringLiteral("software"), "software"},
        {std::nullopt, QStringLiteral("product_discovery"), "description"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextEditorSession::toolbarKindFor(c.host, c.projectType), QString::fromLatin1(c.kind))
            << c.projectType.value_or(QStringLiteral("none")).toStdString();
}

TEST_F(MarkdownRowsTest, SavePathsByHostAndPresentation)
{
    struct Case
    {
        const char *name;
        std::optional<ScreensEnum> host;
        TextEditorSession::Presentation presentation;
        // Empty where the toolbar has no reply choice. False asks for an internal note, but the
        // host has the last word: the create page passes false and still expects none.
        std::optional<bool> reply;
        bool internalNote;
        const char *visibility;
        bool closes;
        bool reported;
    };
    using P = TextEditorSession::Presentation;
    // Each case saves with the visibility "role:Admins". The create, edit and transition cases
    // expect it to be dropped, the other two to keep it. Closing depends on the presentation
    // alone: pages close after a save, embedded editors stay.
    const Case cases[] = {
        {"create page", ScreensEnum::CreateScreen, P::Page, false, false, "", true, true},
        {"edit embedded", ScreensEnum::EditScreen, P::Embedded, std::nullopt, false, "", false, true},
        {"transition page, internal note", ScreensEnum::TransitionFieldsScreens, P::Page, false, true, "", true, true},
        {"transition embedded, reply", ScreensEnum::TransitionFieldsScreens, P::Embedded, true, false, "", false, true},
        {"transition, description toolbar", ScreensEnum::TransitionFieldsScreens, P::Page, std::nullopt, false, "",
         true, true},
        {"other host keeps the visibility", ScreensEnum::ObjectCreateScreen, P::Page, false, true, "role:Admins", true,
         true},
        {"no host", std::nullopt, P::Embedded, std::nullopt, false, "role:Admins", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count below is this save's own: 0 or 1.
        host = RecordingHost();
        auto markdown = model(c.host);
        RichTextFieldEditor editor(clock, session.cloud);
        // From here `session` is the editor session and hides the fixture's member of that name,
        // whose cloud flag the line above still reads.
        TextEditorSession session(markdown, 3, services, editor, &editor, c.presentation, std::nullopt);
        bool closed = false;
        QObject::connect(&session, &TextEditorSession::closed, [&] { closed = true; });
        typeText(editor, QStringLiteral("Bold text"), 4);
        // Taken from the editor before the save, so the expected text does not come from the model
        // under test.
        const QString wiki = editor.wikiMarkup();
        session.save(wiki, QStringLiteral("role:Admins"), c.reply);
        EXPECT_EQ(markdown->text, wiki);
        EXPECT_EQ(markdown->getServerValue(), boost::json::value(wiki.toStdString()));
        EXPECT_TRUE(markdown->hasSavedDocument);
        EXPECT_EQ(markdown->isInternalNote, c.internalNote);
        EXPECT_EQ(markdown->visibility, QString::fromLatin1(c.visibility));
        EXPECT_EQ(closed, c.closes);
        // Only the case without a host goes unreported: there is no screen to name in the update.
        EXPECT_EQ(host.updates.size(), c.reported ? 1u : 0u);
        // The caret was left after "Bold", at 4 of 9 characters. A save that rebuilt the document
        // and put the caret at either end would fail here.
        if (c.host == ScreensEnum::TransitionFieldsScreens && c.presentation == P::Embedded) {
            EXPECT_EQ(editor.cursorOffset(), 4) << "the cursor stays where it was";
        }
    }
}

// The roles list the app hands a field's writing page; the test only sees that it was made.
class ListedRoles : public VisibilityChoices
{
public:
    using VisibilityChoices::VisibilityChoices;
    void load() override {}
};

// The padlock is offered, and its choice kept, only where the field keeps a visibility for its
// comment (a link screen's, not the create, edit or transition forms'); the page keeps the
// choice for its send, the embedded editor, which has none, puts it in the field at once.
TEST_F(MarkdownRowsTest, ThePadlocksChoiceIsKeptWhereTheFieldKeepsAVisibility)
{
    QStringList askedFor;
    // The list is returned as a raw pointer because its QObject parent owns it. `askedFor` records
    // the key of each call, so it also shows how often the roles were requested.
    services.writing.visibilityChoices = [&](QString issueKey, QObject *parent) -> VisibilityChoices * {
        askedFor << issueKey;
        return new ListedRoles(parent);
    };
    struct Case
    {
        const char *name;
        std::optional<ScreensEnum> host;
        TextEditorSession::Presentation presentation;
        std::optional<QString> issueKey;
        bool offered;
        /// What the field holds right after the choice.
        const char *fieldVisibility;
    };
    using P = TextEditorSession::Presentation;
    // Offering the padlock and keeping its choice are separate rules. Without an issue key, or
    // with an empty one, there are no roles to offer, yet a reported choice is still kept because
    // that depends on the host alone. The page cases go on holding "Developers before" in the
    // field, since a page writes its choice only when it sends.
    const Case cases[] = {
        {"link screen page", std::nullopt, P::Page, QStringLiteral("TRL-1"), true, "Developers before"},
        {"link screen embedded", std::nullopt, P::Embedded, QStringLiteral("TRL-1"), true, "Administrators"},
        {"link screen of no issue", std::nullopt, P::Embedded, std::nullopt, false, "Administrators"},
        {"link screen of an empty key", std::nullopt, P::Page, QString(), false, "Developers before"},
        {"asset create", ScreensEnum::ObjectCreateScreen, P::Embedded, QStringLiteral("TRL-1"), true, "Administrators"},
        {"create form", ScreensEnum::CreateScreen, P::Embedded, QStringLiteral("TRL-1"), false, "Developers before"},
        {"edit form", ScreensEnum::EditScreen, P::Page, QStringLiteral("TRL-1"), false, "Developers before"},
        {"transition form", ScreensEnum::TransitionFieldsScreens, P::Embedded, QStringLiteral("TRL-1"), false,
         "Developers before"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        askedFor.clear();
        auto markdown = model(c.host);
        markdown->visibility = QStringLiteral("Developers before");
        RichTextFieldEditor editor(clock, session.cloud);
        TextEditorSession editing(markdown, 0, services, editor, &editor, c.presentation, QStringLiteral("software"),
                                  c.issueKey);
        ASSERT_TRUE(editing.tools());
        EXPECT_EQ(editing.tools()->visibilityChoices() != nullptr, c.offered);
        // The key is dereferenced only where the padlock is offered, and each such case has one.
        EXPECT_EQ(askedFor, c.offered ? QStringList{*c.issueKey} : QStringList{}) << "the roles of the field's issue";
        EXPECT_EQ(editing.visibility(), QStringLiteral("Developers before")) << "the page starts on the field's choice";
        // Set up after construction, so it counts only the signals of the report that follows.
        QSignalSpy redrawn(&editing, &TextEditorSession::changed);
        editing.reportVisibility(QStringLiteral("Administrators"));
        // An empty optional is unequal to every value, so all three comparisons hold for a link
        // screen and `keeps` is true there.
        const bool keeps = c.host != ScreensEnum::CreateScreen && c.host != ScreensEnum::EditScreen
                           && c.host != ScreensEnum::TransitionFieldsScreens;
        EXPECT_EQ(editing.visibility(), keeps ? QStringLiteral("Administrators") : QStringLiteral("Developers before"));
        // A refused choice changes nothing on the page, so no redraw is signalled for it.
        EXPECT_EQ(redrawn.size(), keeps ? 1 : 0) << "the page shows the new choice";
        EXPECT_EQ(markdown->visibility, QString::fromLatin1(c.fieldVisibility));
    }
    // Without the app's roles no padlock is offered anywhere.
    services.writing.visibilityChoices = nullptr;
    auto markdown = model(std::nullopt);
    RichTextFieldEditor editor(clock, session.cloud);
    // Host, presentation and issue match the first case above, where the padlock is offered, so
    // the missing factory alone explains the difference.
    TextEditorSession editing(markdown, 0, services, editor, &editor, P::Page, QStringLiteral("software"),
                              QStringLiteral("TRL-1"));
    EXPECT_FALSE(editing.tools()->visibilityChoices());
}

// A row hands the issue it was made with to each of its editors: the page and the embedded one.
TEST_F(MarkdownRowsTest, ARowsEditorsOfferTheRolesOfTheRowsIssue)
{
    QStringList askedFor;
    services.writing.visibilityChoices = [&](QString issueKey, QObject *parent) -> VisibilityChoices * {
        askedFor << issueKey;
        return new ListedRoles(parent);
    };
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "phone");
        askedFor.clear();
        services.wideLayout = wide;
        MarkdownRow row(model(std::nullopt), 0, services, QStringLiteral("software"), QStringLiteral("TRL-7"));
        // A phone row has no editor until its page is opened, while a wide row has its embedded
        // one without that step.
        if (!wide)
            row.openPage();
        TextEditorSession *editing = wide ? row.embeddedEditor() : row.openEditor();
        ASSERT_TRUE(editing && editing->tools());
        EXPECT_TRUE(editing->tools()->visibilityChoices());
        // A single entry means that the row asked for the roles once, and with its own issue key.
        EXPECT_EQ(askedFor, QStringList{QStringLiteral("TRL-7")});
    }
}

TEST_F(MarkdownRowsTest, TheDescriptionPagesSendKeepsItsMarkdownAndGivesJiraTheWikiMarkup)
{
    struct Case
    {
        const char *name;
        std::optional<QString> projectType;
        bool internalNote;
    };
    // Both cases send with the reply flag false. Only the service desk's toolbar has that choice,
    // so only there does false mean an internal note.
    const Case cases[] = {
        {"the description page has no reply choice", std::nullopt, false},
        {"a service desk's composer chose no reply", QStringLiteral("service_desk"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto markdown = model(ScreensEnum::TransitionFieldsScreens);
        RichTextFieldEditor editor(clock, session.cloud);
        TextEditorSession page(markdown, 2, services, editor, &editor, TextEditorSession::Presentation::Page,
                               c.projectType);
        bool closed = false;
        QObject::connect(&page, &TextEditorSession::closed, [&] { closed = true; });
        typeText(editor, QStringLiteral("Bold"), 4);
        // Positions 0 to 4 cover "Bold" without the closing newline. Bold is used because markdown
        // and Jira's wiki markup write it differently, so the two stored texts can be told apart.
        editor.controller()->select(0, 4);
        editor.controller()->toggle(QStringLiteral("bold"), true);
        // The third argument goes with the form of the text: true here, where markdown is passed,
        // and false in the tests that pass wiki markup.
        page.sendFromToolbar(editor.controller()->markdown(), QString(), true, false);
        EXPECT_EQ(markdown->text, QStringLiteral("**Bold**")) << "the text the form shows";
        // The server value comes from the editor's document and not from the markdown passed in,
        // which is kept only as the field's text.
        EXPECT_EQ(markdown->getServerValue(), boost::json::value(editor.wikiMarkup().toStdString()));
        EXPECT_NE(editor.wikiMarkup(), markdown->text);
        EXPECT_EQ(markdown->isInternalNote, c.internalNote);
        EXPECT_TRUE(closed);
    }
}

TEST_F(MarkdownRowsTest, TheEmbeddedEditorStoresTheWikiTextASecondAfterTheLastChange)
{
    auto markdown = model(ScreensEnum::EditScreen);
    RichTextFieldEditor editor(clock, session.cloud);
    // Hides the fixture's `session` from here on; the editor above was built with the fixture's.
    TextEditorSession session(markdown, 1, services, editor, &editor, TextEditorSession::Presentation::Embedded,
                              std::nullopt);
    typeText(editor, QStringLiteral("Title"), 5);
    clock.advanceMs(900);
    typeText(editor, QStringLiteral("Title!"), 6);
    // The second change came at 900 ms, so at 1800 ms only 900 ms of quiet have passed. The save
    // falls due at 1900 ms, after the next step of 100.
    clock.advanceMs(900);
    EXPECT_FALSE(markdown->getServerValue()) << "each change restarts the quiet second";
    clock.advanceMs(100);
    EXPECT_EQ(markdown->getServerValue(), boost::json::value(editor.wikiMarkup().toStdString()));
    EXPECT_EQ(markdown->text, QStringLiteral("Title!\n")) << "the wiki markup the toolbar would send";
    EXPECT_EQ(editor.cursorOffset(), 6);
    // Two changes make one report, since the first one's save was put off before it could run.
    EXPECT_EQ(host.updates, (std::vector<std::pair<ScreensEnum, int>>{{ScreensEnum::EditScreen, 1}}));

    // The transition form's embedded editor saves only from its toolbar.
    auto comment = model(ScreensEnum::TransitionFieldsScreens);
    RichTextFieldEditor other(clock, true);
    TextEditorSession transition(comment, 2, services, other, &other, TextEditorSession::Presentation::Embedded,
                                 QStringLiteral("service_desk"));
    typeText(other, QStringLiteral("draft"), 5);
    // Twice the quiet second passes and nothing is stored, so the draft stays in the editor.
    clock.advanceMs(2000);
    EXPECT_FALSE(comment->getServerValue());
    // The reply choice goes to the model at once, without a save; the draft itself is still
    // unsent.
    transition.setReplyToCustomer(false);
    EXPECT_TRUE(comment->isInternalNote);
    transition.setReplyToCustomer(true);
    EXPECT_FALSE(comment->isInternalNote);
}

TEST_F(MarkdownRowsTest, ThePageAsksBeforeDroppingUnsentText)
{
    auto markdown = model(ScreensEnum::CreateScreen);
    RichTextFieldEditor editor(clock, session.cloud);
    // Both sessions count into this variable, so later expectations include the first session's
    // close.
    int closes = 0;
    {
        // The inner scope ends this session before another is attached to the same editor.
        TextEditorSession unchanged(markdown, 0, services, editor, &editor, TextEditorSession::Presentation::Page,
                                    std::nullopt);
        QObject::connect(&unchanged, &TextEditorSession::closed, [&] { ++closes; });
        unchanged.close();
        EXPECT_EQ(closes, 1) << "nothing changed: it closes at once";
    }
    TextEditorSession page(markdown, 0, services, editor, &editor, TextEditorSession::Presentation::Page,
                           std::nullopt);
    QObject::connect(&page, &TextEditorSession::closed, [&] { ++closes; });
    typeText(editor, QStringLiteral("typed"), 5);
    // With changed text, close() only raises the question. The closed signal waits for
    // confirmDiscard(), so the count stays at 1.
    page.close();
    EXPECT_TRUE(page.discardAsked());
    EXPECT_EQ(closes, 1);
    // Withdraws the question but keeps the typed text, so the next close() has to ask again before
    // it can be confirmed.
    page.keepEditing();
    EXPECT_FALSE(page.discardAsked());
    page.close();
    page.confirmDiscard();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(markdown->getServerValue()) << "closing without saving keeps the value";
}

TEST_F(MarkdownRowsTest, TheDiscardQuestionSpeaksTheAppsLanguage)
{
    auto markdown = model(ScreensEnum::CreateScreen);
    RichTextFieldEditor editor(clock, session.cloud);
    TextEditorSession page(markdown, 0, services, editor, &editor, TextEditorSession::Presentation::Page, std::nullopt);
    // With no translation for a key the built-in English text is used. The comparison is exact,
    // down to the blank at the end of the message.
    EXPECT_EQ(page.discardTitle(), QStringLiteral("Alert"));
    EXPECT_EQ(page.discardMessage(), QStringLiteral("Are you sure you want to discard your changes ? "));
    EXPECT_EQ(page.discardConfirm(), QStringLiteral("Yes"));
    // Replaced while the page is open: the texts must be looked up on each call, since a copy made
    // at construction would still be English.
    session.translations = {{QStringLiteral("alert"), QStringLiteral("Achtung")},
                            {QStringLiteral("discardAllChanges"), QStringLiteral("Alle Änderungen verwerfen?")},
                            {QStringLiteral("yes"), QStringLiteral("Ja")}};
    EXPECT_EQ(page.discardTitle(), QStringLiteral("Achtung"));
    EXPECT_EQ(page.discardMessage(), QStringLiteral("Alle Änderungen verwerfen?"));
    EXPECT_EQ(page.discardConfirm(), QStringLiteral("Ja"));
}

// The writing page's placeholder, style name and service-desk sends are the app's texts, not
// the editor's English ones.
TEST_F(MarkdownRowsTest, TheWritingPagesTextsSpeakTheAppsLanguage)
{
    auto markdown = model(ScreensEnum::TransitionFieldsScreens);
    RichTextFieldEditor editor(clock, session.cloud);
    // A transition in a service desk project is used because its toolbar has the two sends, reply
    // and internal note, whose labels are checked here.
    TextEditorSession page(markdown, 0, services, editor, &editor, TextEditorSession::Presentation::Page,
                           QStringLiteral("service_desk"));
    EXPECT_EQ(page.placeholderText(), QStringLiteral("Add Comment Here..."));
    EXPECT_EQ(page.normalLabel(), QStringLiteral("Normal Text"));
    EXPECT_EQ(page.replyLabel(), QStringLiteral("Reply to customer"));
    EXPECT_EQ(page.internalLabel(), QStringLiteral("Add internal note"));
    // The page already exists when the table changes, so each label has to follow it without the
    // page being made again.
    session.translations = {{QStringLiteral("addComment"), QStringLiteral("Kommentar hinzufügen")},
                            {QStringLiteral("normalText"), QStringLiteral("Normaler Text")},
                            {QStringLiteral("replyToCustomer"), QStringLiteral("Dem Kunden antworten")},
                            {QStringLiteral("addInternalNote"), QStringLiteral("Interne Notiz hinzufügen")}};
    EXPECT_EQ(page.placeholderText(), QStringLiteral("Kommentar hinzufügen"));
    EXPECT_EQ(page.normalLabel(), QStringLiteral("Normaler Text"));
    EXPECT_EQ(page.replyLabel(), QStringLiteral("Dem Kunden antworten"));
    EXPECT_EQ(page.internalLabel(), QStringLiteral("Interne Notiz hinzufügen"));
}

// A row's editor writes mentions and reads pictures in its site's own forms.
TEST_F(MarkdownRowsTest, TheRowsEditorKnowsItsSitesDeployment)
{
    for (const bool cloud : {true, false}) {
        session.cloud = cloud;
        // Built anew after the flag is set, so the test does not depend on an existing editor
        // following a later change of site.
        MarkdownRow row(model(ScreensEnum::CreateScreen), 0, services);
        row.openPage();
        auto *editor = editorOf(row.openEditor());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->controller()->isCloud(), cloud);
    }
}

// The form is sent before the quiet second of a wide form's editor ran out: what is typed
// goes into the field then, and a second send with nothing new typed changes nothing.
TEST_F(MarkdownRowsTest, AWideRowsTypedTextGoesInWhenTheFormIsSent)
{
    services.wideLayout = true;
    auto markdown = model(ScreensEnum::EditScreen);
    MarkdownRow row(markdown, 3, services);
    auto *editor = editorOf(row.embeddedEditor());
    ASSERT_TRUE(editor);
    typeText(*editor, QStringLiteral("Quick"), 5);
    // The clock has not moved since the typing, so it is this call and not the quiet second that
    // stores the text.
    row.commit();
    EXPECT_EQ(markdown->getServerValue(), boost::json::value("Quick\n"));
    EXPECT_EQ(host.updates, (std::vector<std::pair<ScreensEnum, int>>{{ScreensEnum::EditScreen, 3}}));
    // The first commit left nothing unsaved, so this one must neither store nor report again.
    row.commit();
    EXPECT_EQ(host.updates.size(), 1u) << "nothing new was typed";
    // Runs the full quiet time that the typing had started. If commit left that save pending, it
    // would show up here as a second report.
    clock.advanceMs(TextEditorSession::kAutosaveMs);
    EXPECT_EQ(host.updates.size(), 1u) << "the send took the place of the quiet second's save";
}

// A wide form's editor sent from its own toolbar is saved once: the quiet second's save that
// the typing started does not follow it.
TEST_F(MarkdownRowsTest, AWideRowsToolbarSendStopsTheQuietSecondsSave)
{
    services.wideLayout = true;
    auto markdown = model(ScreensEnum::EditScreen);
    MarkdownRow row(markdown, 3, services);
    auto *editor = editorOf(row.embeddedEditor());
    ASSERT_TRUE(editor);
    typeText(*editor, QStringLiteral("Sent"), 4);
    // The text is wiki markup already, hence the false in third place. This send must also cancel
    // the save that the typing put on the clock.
    row.embeddedEditor()->sendFromToolbar(editor->wikiMarkup(), QString(), false, false);
    EXPECT_EQ(markdown->getServerValue(), boost::json::value("Sent\n"));
    EXPECT_EQ(host.updates.size(), 1u);
    // Long enough for a save left over from the typing to run and raise the count to 2.
    clock.advanceMs(TextEditorSession::kAutosaveMs);
    EXPECT_EQ(host.updates.size(), 1u) << "saved once";
}

// Files the wide form's editor attached change the form's attachment field: the row tells
// the form to draw it again, as the phone's page does.
TEST_F(MarkdownRowsTest, FilesAttachedInAnyOfTheRowsEditorsRedrawTheForm)
{
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "phone");
        services.wideLayout = wide;
        MarkdownRow row(model(ScreensEnum::CreateScreen), 0, services);
        if (!wide)
            row.openPage();
        // The local `session` is the row's editor session and hides the fixture's.
        TextEditorSession *session = wide ? row.embeddedEditor() : row.openEditor();
        ASSERT_TRUE(session && session->tools());
        QSignalSpy reported(&row, &FieldRow::reported);
        // Emitted by hand in place of a real attachment. The row has to pass it on as its own
        // report, and a count of 1 also rules out a signal connected twice.
        Q_EMIT session->tools()->formFieldChanged();
        EXPECT_EQ(reported.count(), 1);
    }
}

// A change thrown away is gone: the page opened again shows the field's text, not what was
// typed and discarded, whether the field was saved before or holds the issue's own text.
TEST_F(MarkdownRowsTest, ADiscardedChangeIsGoneWhenThePageOpensAgain)
{
    auto markdown = model(ScreensEnum::EditScreen);
    // The document is set directly, as an issue's own text, and no save has taken place yet.
    Delta steps;
    steps.push(QStringLiteral("Steps\n"));
    markdown->document = steps;
    MarkdownRow row(markdown, 0, services);
    // The first round discards over the issue's own "Steps" and ends by sending "Saved", so the
    // second round discards over a text that was saved from the editor.
    for (const char *kept : {"Steps", "Saved"}) {
        SCOPED_TRACE(kept);
        row.openPage();
        // This pointer is used again after the page has closed and reopened, which relies on the
        // row keeping one editor for its pages.
        auto *editor = editorOf(row.openEditor());
        ASSERT_TRUE(editor);
        typeText(*editor, QStringLiteral("Thrown away"), 11);
        row.openEditor()->close();
        ASSERT_TRUE(row.openEditor()->discardAsked());
        row.openEditor()->confirmDiscard();
        // Confirming closes the page, and a row without an open page has no open editor.
        EXPECT_FALSE(row.openEditor());
        row.openPage();
        ASSERT_TRUE(row.openEditor());
        // Read from the same editor that held "Thrown away", so reopening must have loaded the
        // field's text into it again.
        EXPECT_EQ(shownText(*editor), QLatin1String(kept));
        // Unchanged now, the page closes without asking.
        row.openEditor()->close();
        EXPECT_FALSE(row.openEditor());
        // The second round starts from a saved text.
        row.openPage();
        // Typed again in the second round too, which is why the value after the loop is "Saved\n"
        // in the end.
        typeText(*editor, QStringLiteral("Saved"), 5);
        row.openEditor()->sendFromToolbar(editor->wikiMarkup(), QString(), false, false);
    }
    EXPECT_EQ(markdown->getServerValue(), boost::json::value("Saved\n"));
}

// A wide row's cross is no typing: it leaves the field empty with nothing unsaved behind it,
// neither for the quiet second nor for the form's send.
TEST_F(MarkdownRowsTest, AWideRowsCrossLeavesNothingUnsaved)
{
    services.wideLayout = true;
    // Starts with a text so that the cross has something to remove.
    auto markdown = model(ScreensEnum::EditScreen, boost::json::value("Steps"));
    MarkdownRow row(markdown, 3, services);
    // Emptying the field changes the embedded editor's document as well, and that change must not
    // count as typing. The clearing makes one report of its own.
    row.clear();
    EXPECT_EQ(host.updates.size(), 1u);
    // Both ways in which unsaved text could still reach the field are tried in turn: the quiet
    // second running out, then the form's send.
    clock.advanceMs(TextEditorSession::kAutosaveMs);
    row.commit();
    EXPECT_EQ(host.updates.size(), 1u) << "the emptied editor holds nothing to save";
    // The field holds an empty text, which is a value of its own and not a missing one.
    EXPECT_EQ(markdown->getServerValue(), boost::json::value(""));
}

// The row's editor opens on the field's text: on an edit form, the issue's own.
TEST_F(MarkdownRowsTest, ARowsEditorOpensOnTheFieldsText)
{
    auto markdown = model(ScreensEnum::EditScreen);
    Delta steps;
    steps.push(QStringLiteral("Steps\n"));
    // Only the document is given, with no default value and no earlier save, so the editor's text
    // can come from nowhere else.
    markdown->document = steps;
    MarkdownRow row(markdown, 0, services);
    row.openPage();
    auto *editor = editorOf(row.openEditor());
    ASSERT_TRUE(editor);
    EXPECT_EQ(shownText(*editor), QStringLiteral("Steps"));
}

TEST_F(MarkdownRowsTest, ThePromptFollowsTheTextAndTheCrossEmptiesIt)
{
    auto markdown = model(ScreensEnum::CreateScreen, boost::json::value("Steps"));
    MarkdownRow row(markdown, 5, services);
    // The wide layout has not been switched on yet, so the row shows a prompt and opens its editor
    // separately.
    EXPECT_FALSE(row.embedded());
    EXPECT_EQ(row.prompt(), QStringLiteral("Click to preview Data "));
    EXPECT_TRUE(row.clearShown());
    // Created after the row, so only the signals that clear() causes are counted.
    QSignalSpy redrawn(&row, &FieldRow::changed);
    row.clear();
    EXPECT_FALSE(redrawn.isEmpty()) << "the row's view reads its prompt and cross again";
    EXPECT_EQ(row.prompt(), QStringLiteral("Click to start typing "));
    EXPECT_TRUE(row.promptIsHint());
    EXPECT_FALSE(row.clearShown());
    EXPECT_EQ(markdown->getServerValue(), boost::json::value("")) << "the empty text, not none";
    EXPECT_EQ(host.updates.size(), 1u);

    // The row's sheet and the arrow's page edit the same model.
    row.openSheet();
    ASSERT_TRUE(row.openEditor());
    // Sheet and page both answer through openEditor(); this flag is what tells them apart.
    EXPECT_TRUE(row.openAsSheet());
    auto *editor = editorOf(row.openEditor());
    ASSERT_TRUE(editor);
    typeText(*editor, QStringLiteral("New steps"), 9);
    // Markdown is passed, hence the true in third place, and the server value checked below is
    // still wiki markup.
    row.openEditor()->sendFromToolbar(editor->controller()->markdown(), QString(), true, false);
    EXPECT_FALSE(row.openEditor());
    EXPECT_EQ(markdown->getServerValue(), boost::json::value("New steps\n")) << "the editor's wiki markup";
    EXPECT_EQ(row.prompt(), QStringLiteral("Click to preview Data "));
    row.openPage();
    ASSERT_TRUE(row.openEditor());
    EXPECT_FALSE(row.openAsSheet());
    // Checked on the editor that the sheet used, so this relies on the row using one editor for
    // its sheet and its page.
    EXPECT_EQ(shownText(*editor), QStringLiteral("New steps")) << "the stored document comes back";

    services.wideLayout = true;
    // A second row over the same model, built after the layout switch. The first row stays as it
    // was made, and only this one is checked for an embedded editor.
    MarkdownRow wide(markdown, 5, services);
    EXPECT_TRUE(wide.embedded());
    EXPECT_TRUE(wide.embeddedEditor());
}

} // namespace
