/*
 * Drives a rich-text field's writing tools against a fake Jira, a hand-moved clock and scripted
 * file dialogs, then checks the document they leave behind. Attaching goes one of two ways: create
 * and edit forms take picked files into their attachment field, while a transition form uploads
 * them to its issue at once. The device box and the mention search work over the same editor and
 * services. A test usually fills `services` and `host`, builds the tools on the editor's
 * controller, and reads the outcome from signals, recorded requests and embeds. Two tests near the
 * end exercise FormSheetForm without any tools.
 */
#include "core_widgets/attachments/attachment_sheet.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/widgets/field_writing_tools.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "core_widgets/fields/widgets/rich_text_field_editor.h"
#include "core_widgets/fields/widgets/text_editor_session.h"
#include "core_widgets/rich_text/editor/rich_text_controller.h"

#include "core/navigation/toasts.h"
#include "network/extensions/attachments/attachments_api_calls.h"
#include "network/extensions/users/users_api_calls.h"

#include "field_view_fixture.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/scripted_file_picker.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;
using testing_support::waitUntil;

// Ends with its own line break, so a document holding it ends in two: this one and the break that
// closes the document.
const QString kDeviceText = QStringLiteral("A: Device Specs\n    1- OS Name: linux\n");

/// A rich-text field's writing tools on a form of the fake Jira's TRL project: the real
/// attachment sheet over a scripted file dialog, the real user search.
class FieldWritingToolsTest : public FieldViewFixture
{
protected:
    void SetUp() override
    {
        // Runs first because it creates the members this method then overrides: the site is
        // replaced below, and the session has to follow it.
        FieldViewFixture::SetUp();
        // A Data Center site (the account's address is no Cloud one) with the seeded projects
        // and users, whose user search answers as Jira does.
        fake_jira::FakeJira::Options options;
        options.requireLogin = false;
        options.deployment = fake_jira::FakeJira::Deployment::DataCenter;
        site = std::make_unique<fake_jira::FakeJira>(options);
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs against a site that did not start.
        ASSERT_TRUE(site->start());
        signIn();
        // The base SetUp filled this from the site that has just been replaced, so it is set again
        // from the new one.
        session.site = base(*site);
        // Stands in for a user who chooses files, confirms and leaves. The sheet is driven to its
        // end before its result is awaited, so nothing waits for input. It lives in the coroutine
        // frame and therefore outlasts the await. With no scripted answer left in the picker, the
        // result carries no files.
        services.attachments.pick = [this]() -> QCoro::Task<QList<PickedAttachment>> {
            ++picks;
            AttachmentSheet::Options options;
            options.returnAttachments = true;
            options.uploadText = QStringLiteral("add");
            AttachmentSheet sheet(attachmentCalls, picker, toasts, options);
            sheet.attachFile();
            sheet.upload();
            sheet.close();
            auto result = sheet.result();
            co_return co_await std::move(result);
        };
        // The transition form's counterpart of `pick`. It notes the issue key before anything is
        // sent, so a test can tell which issue was addressed, and it hands `uploaded` to the
        // sheet, which reports the files through it. Unlike `pick`, it returns no attachments to
        // its caller.
        services.attachments.upload = [this](QString issueKey, std::function<void(const PickedAttachment &)> uploaded)
            -> QCoro::Task<> {
            uploadedTo << issueKey;
            AttachmentSheet::Options options;
            options.issueKey = issueKey;
            options.updateToolbar = std::move(uploaded);
            AttachmentSheet sheet(attachmentCalls, picker, toasts, options);
            sheet.attachFile();
            // The sheet closes itself once every file is uploaded.
            sheet.upload();
            auto result = sheet.result();
            co_await std::move(result);
        };
        services.writing.deviceSpecs = [] { return kDeviceText; };
        // Goes through the real users call, so each search becomes a request on the fake site,
        // where userSearches() can count it and read its query.
        services.writing.mentionUsers = [this](QString projectKey, QString query) {
            return users.mentionUserInCreate(std::move(projectKey), std::move(query));
        };
    }

    // The parameter `host` hides the fixture's member of that name: here it is the screen the
    // model belongs to, not the recording form.
    std::shared_ptr<MarkdownFieldModel> description(ScreensEnum host)
    {
        auto model = std::make_shared<MarkdownFieldModel>(QStringLiteral("description"), QStringLiteral("Description"));
        model->screensType = host;
        return model;
    }

    // As in description(), `host` is the screen. The model has the id "attachment", by which the
    // tools look for the form's attachment field.
    std::shared_ptr<AttachmentFieldModel> attachmentField(ScreensEnum host)
    {
        auto model = std::make_shared<AttachmentFieldModel>(QStringLiteral("attachment"),
                                                            FieldBasics::labelled(QStringLiteral("Attachment")), false);
        model->screensType = host;
        return model;
    }

    // Puts a small real file in the temporary directory, because the upload path needs content to
    // read. Asking for the same name again overwrites the file and gives the same path, which lets
    // a test loop call this on every pass.
    QString file(const QString &name)
    {
        const QString path = files.filePath(name);
        QFile out(path);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("content");
        return path;
    }

    /// The embeds of the document in order, each as its kind and the style it carries.
    QStringList embeds() const
    {
        QStringList found;
        for (const DeltaOperation &operation : editor.controller()->editor().document().operations()) {
            if (operation.isText())
                continue;
            // Text is skipped before this point because as_object() throws on an insert that is
            // not an object.
            const boost::json::object inserted = operation.toJson().at("insert").as_object();
            const boost::json::value *style = operation.attributes.if_contains("style");
            // The object's first key is taken as the kind. An image with the style "width: 200.0;
            // height: 200.0; " becomes "image:width: 200.0; height: 200.0; ", while an embed
            // without a style keeps the colon with nothing behind it, such as "docx:".
            found << QString::fromStdString(std::string(inserted.begin()->key())) + QLatin1Char(':')
                    + (style ? QString::fromUtf8(style->as_string().c_str()) : QString());
        }
        return found;
    }

    // A request counts from the moment it reaches the site, so one whose answer is still held back
    // is already in this list.
    QList<fake_jira::RecordedRequest> userSearches() const
    {
        return site->requestsTo(QStringLiteral("/rest/api/2/user/viewissue/search"));
    }

    QTemporaryDir files;
    AttachmentsApiCalls attachmentCalls{api};
    UsersApiCalls users{api};
    ScriptedFilePicker picker;
    Toasts toasts{clock, nullptr};
    RichTextFieldEditor editor{clock, false}; // as the Data Center site it writes to
    // How often the tools asked for the pick sheet. Zero shows that they took the upload path or
    // did nothing.
    int picks = 0;
    /// The issues the upload sheet was opened for.
    QStringList uploadedTo;
};

// Covers the path where the form keeps the files: the pick sheet returns them together, the
// attachment field gains them, the form and its view are told once, and the text receives one
// embed for each file.
TEST_F(FieldWritingToolsTest, TheCreateAndEditFormsTakeTheFilesIntoTheirAttachmentFieldAndTheText)
{
    for (const ScreensEnum screen : {ScreensEnum::CreateScreen, ScreensEnum::EditScreen}) {
        SCOPED_TRACE(int(screen));
        // Both passes share one fixture, so the document is emptied here and the recorded updates
        // below. Otherwise the second screen's counts would include those of the first.
        editor.setDocument(Delta());
        const auto text = description(screen);
        const auto attachments = attachmentField(screen);
        PickedAttachment kept;
        kept.file = QStringLiteral("/kept/old.txt");
        // An entry that is there beforehand shows that new files are appended: it stays at index 0
        // and the picked ones follow at 1 and 2.
        attachments->entries << kept;
        host.formScreen = screen;
        host.models = {text, attachments};
        host.updates.clear();
        FieldWritingTools tools(text, services, *editor.controller());
        QSignalSpy redraws(&tools, &FieldWritingTools::formFieldChanged);
        EXPECT_TRUE(tools.attachmentOffered());

        // The outer list holds one answer for each opening of the file dialog, the inner one the
        // files chosen in it. Here a single dialog returns two files.
        picker.answers = {{file(QStringLiteral("shot.png")), file(QStringLiteral("notes.pdf"))}};
        QSignalSpy carets(editor.controller(), &RichTextController::selectionRestored);
        ASSERT_TRUE(awaitDone(tools.attachFiles()));
        ASSERT_EQ(carets.size(), 1) << "the text's view puts its caret behind the files";
        // The document closes with a line break that counts towards its length, so the last place
        // for a caret is one less than the length.
        const int end = editor.controller()->editor().documentLength() - 1;
        EXPECT_EQ(carets.first(), (QVariantList{end, end}));
        ASSERT_EQ(attachments->entries.size(), 3);
        EXPECT_EQ(attachments->entries[1].file, files.filePath(QStringLiteral("shot.png")));
        EXPECT_EQ(attachments->entries[2].file, files.filePath(QStringLiteral("notes.pdf")));
        ASSERT_EQ(host.updates.size(), 1u);
        // The 1 matches the attachment field's place in `host.models`, where the text field is 0.
        EXPECT_EQ(host.updates.back(), std::make_pair(screen, 1)) << "the form hears of its attachment field";
        EXPECT_EQ(redraws.size(), 1);
        // The kind follows from the file: the .png becomes an image with a fixed display size, the
        // .pdf a "docx" embed without a style.
        EXPECT_EQ(embeds(), (QStringList{QStringLiteral("image:width: 200.0; height: 200.0; "), QStringLiteral("docx:")}));
        EXPECT_EQ(site->requestsTo(QStringLiteral("/rest/api/2/issue/attachments")).size(), 0)
            << "the form uploads the files when it is sent";

        // A sheet left without files leaves the field's files, and still tells the form.
        picker.answers.clear();
        ASSERT_TRUE(awaitDone(tools.attachFiles()));
        EXPECT_EQ(attachments->entries.size(), 3);
        EXPECT_EQ(host.updates.size(), 2u);
        EXPECT_EQ(redraws.size(), 2);
        EXPECT_EQ(embeds().size(), 2);
    }
}

// Keeping files and writing embeds are separate steps: when the form has no field that can take
// the files, the text still receives them.
TEST_F(FieldWritingToolsTest, AFormWithoutAnAttachmentFieldStillGetsTheEmbeds)
{
    const auto text = description(ScreensEnum::CreateScreen);
    // The first field of the attachment id decides: here a text field, so no files are kept.
    auto namedAttachment = std::make_shared<MarkdownFieldModel>(QStringLiteral("attachment"), QStringLiteral("Notes"));
    const auto later = attachmentField(ScreensEnum::CreateScreen);
    host.models = {text, namedAttachment, later};
    FieldWritingTools tools(text, services, *editor.controller());
    QSignalSpy redraws(&tools, &FieldWritingTools::formFieldChanged);
    picker.answers = {{file(QStringLiteral("clip.mp4"))}};
    ASSERT_TRUE(awaitDone(tools.attachFiles()));
    // No field took the files, so there is nothing to report or redraw. This differs from a sheet
    // left empty over a real attachment field, which still tells the form.
    EXPECT_TRUE(host.updates.empty());
    EXPECT_EQ(redraws.size(), 0);
    EXPECT_EQ(later->entries.size(), 0) << "only the first field of the attachment id is looked at";
    EXPECT_EQ(embeds(), (QStringList{QStringLiteral("video:width: 200.0; height: 200.0; ")}));
}

// Covers the path where files go straight to an existing issue. The attachment field is on the
// form here too, which shows that the screen, and not the field, decides between keeping and
// uploading.
TEST_F(FieldWritingToolsTest, ATransitionFormUploadsTheFilesToItsIssueAndPutsEachInTheText)
{
    services.issueKey = QStringLiteral("TRL-1");
    const auto text = description(ScreensEnum::TransitionFieldsScreens);
    const auto attachments = attachmentField(ScreensEnum::TransitionFieldsScreens);
    host.formScreen = ScreensEnum::TransitionFieldsScreens;
    host.models = {text, attachments};
    FieldWritingTools tools(text, services, *editor.controller());
    EXPECT_TRUE(tools.attachmentOffered());

    picker.answers = {{file(QStringLiteral("shot.png")), file(QStringLiteral("notes.pdf"))}};
    QSignalSpy carets(editor.controller(), &RichTextController::selectionRestored);
    ASSERT_TRUE(awaitDone(tools.attachFiles()));
    // Each file enters the text through its own callback, so two files move the caret twice. On
    // the create form both arrive in one result and move it once.
    EXPECT_EQ(carets.size(), 2) << "the text's view puts its caret behind each file as it comes";
    EXPECT_EQ(uploadedTo, QStringList{QStringLiteral("TRL-1")});
    EXPECT_EQ(picks, 0) << "the form keeps no files of its own";
    EXPECT_EQ(site->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/attachments")).size(), 2);
    // The image has no size here, unlike the "width: 200.0; height: 200.0; " it gets on a create
    // or edit form, so the two paths must not share one expected value.
    EXPECT_EQ(embeds(), (QStringList{QStringLiteral("image:"), QStringLiteral("docx:")}))
        << "each uploaded file in the text, as a comment composer puts it";
    // The files are on the issue already. Entries in the field as well would hand them to the form
    // a second time.
    EXPECT_TRUE(attachments->entries.isEmpty());
    EXPECT_TRUE(host.updates.empty());
}

// Both labels are looked up through the session: English words come back until the session has
// translations for the two keys.
TEST_F(FieldWritingToolsTest, TheBoxAndThePaperClipSpeakTheAppsLanguage)
{
    {
        FieldWritingTools english(description(ScreensEnum::CreateScreen), services, *editor.controller());
        EXPECT_EQ(english.deviceLabel(), QStringLiteral("Add device specs"));
        EXPECT_EQ(english.attachmentTip(), QStringLiteral("Insert Attachment"));
    }
    // Set before the second tools are built, so the test does not depend on whether tools already
    // in use would notice a change of language.
    session.translations = {{QStringLiteral("addDeviceSpecs"), QStringLiteral("Lägg till enhetsuppgifter")},
                            {QStringLiteral("insertAttachment"), QStringLiteral("Infoga bilaga")}};
    FieldWritingTools swedish(description(ScreensEnum::CreateScreen), services, *editor.controller());
    EXPECT_EQ(swedish.deviceLabel(), QStringLiteral("Lägg till enhetsuppgifter"));
    EXPECT_EQ(swedish.attachmentTip(), QStringLiteral("Infoga bilaga"));
}

TEST_F(FieldWritingToolsTest, OtherFormsOfferNoPaperClip)
{
    // With an issue key in place, a refusal in the first loop comes from the screen and not from a
    // missing key.
    services.issueKey = QStringLiteral("TRL-1");
    for (const ScreensEnum screen : {ScreensEnum::ObjectCreateScreen}) {
        SCOPED_TRACE(int(screen));
        const auto text = description(screen);
        host.formScreen = screen;
        host.models = {text, attachmentField(screen)};
        FieldWritingTools tools(text, services, *editor.controller());
        EXPECT_FALSE(tools.attachmentOffered());
        // A file is ready in the picker, so a sheet opened by mistake would leave a trace in the
        // counters or the text. attachFiles() still has to finish when nothing is offered, because
        // its task is awaited.
        picker.answers = {{file(QStringLiteral("shot.png"))}};
        ASSERT_TRUE(awaitDone(tools.attachFiles()));
        EXPECT_EQ(picks, 0);
        EXPECT_TRUE(uploadedTo.isEmpty());
        EXPECT_TRUE(embeds().isEmpty());
    }
    // Nor does a transition form without its issue, or one whose sheet cannot upload.
    for (const bool keyed : {false, true}) {
        SCOPED_TRACE(keyed);
        // Each pass lacks one of the two things an upload needs. The first has the upload handler
        // but no key, the second has the key but no handler.
        services.issueKey = keyed ? std::optional<QString>(QStringLiteral("TRL-1")) : std::nullopt;
        if (keyed)
            services.attachments.upload = nullptr;
        FieldWritingTools tools(description(ScreensEnum::TransitionFieldsScreens), services, *editor.controller());
        EXPECT_FALSE(tools.attachmentOffered());
        ASSERT_TRUE(awaitDone(tools.attachFiles()));
        EXPECT_TRUE(uploadedTo.isEmpty());
    }
    // Nor does a form whose sheet cannot be opened.
    services.attachments.pick = nullptr;
    // A create form depends on `pick`, so clearing that handler alone is enough to withdraw its
    // paper clip.
    FieldWritingTools tools(description(ScreensEnum::CreateScreen), services, *editor.controller());
    EXPECT_FALSE(tools.attachmentOffered());
}

// The box mirrors the document: ticking inserts the device text, unticking removes it, and the
// ticked state follows whether the text is present, however it got there.
TEST_F(FieldWritingToolsTest, TheDeviceBoxPutsTheDeviceTextInAndTakesItOut)
{
    Delta typed;
    typed.push(QStringLiteral("Broken\n"));
    editor.setDocument(typed);
    FieldWritingTools tools(description(ScreensEnum::CreateScreen), services, *editor.controller());
    QSignalSpy ticks(&tools, &FieldWritingTools::deviceTickedChanged);
    EXPECT_FALSE(tools.deviceTicked());
    // Done before the two spies below exist, so that moving the caret for the setup is not counted
    // as the tools' work.
    editor.controller()->placeCaretAtEnd();
    QSignalSpy carets(editor.controller(), &RichTextController::selectionRestored);
    QSignalSpy focus(editor.controller(), &RichTextController::focusRequested);
    tools.setDeviceTicked(true);
    // Traced: "Broken" and its break, one empty line, the two device lines with their own break,
    // then the break that closes the document.
    EXPECT_EQ(editor.controller()->plainText(), QStringLiteral("Broken\n\n") + kDeviceText + u'\n');
    EXPECT_TRUE(tools.deviceTicked());
    EXPECT_EQ(ticks.size(), 1);
    // The text's view puts its caret at the end and takes the keyboard back from the box.
    const int end = editor.controller()->editor().documentLength() - 1;
    ASSERT_EQ(carets.size(), 1);
    EXPECT_EQ(carets.first(), (QVariantList{end, end}));
    EXPECT_EQ(focus.size(), 1);
    // Setting the state it already has must not insert a second copy.
    tools.setDeviceTicked(true);
    EXPECT_EQ(editor.controller()->plainText(), QStringLiteral("Broken\n\n") + kDeviceText + u'\n') << "ticked once";
    tools.setDeviceTicked(false);
    // The empty line that ticking added goes as well, so the document is back to exactly what was
    // typed.
    EXPECT_EQ(editor.controller()->plainText(), QStringLiteral("Broken\n"));
    EXPECT_FALSE(tools.deviceTicked());
    EXPECT_EQ(ticks.size(), 2);
    // This total spans three calls: the one that ticks, the one that repeats it and the one that
    // unticks.
    EXPECT_EQ(focus.size(), 2);

    // The text typed in by hand ticks the box too.
    editor.setDocument([] {
        Delta document;
        document.push(kDeviceText + u'\n');
        return document;
    }());
    // No call to setDeviceTicked() happened here. Loading a document that contains the device text
    // is enough to change the state, and the third signal lets the box redraw.
    EXPECT_TRUE(tools.deviceTicked());
    EXPECT_EQ(ticks.size(), 3);

    // Without a device text the box never ticks and puts nothing in.
    services.writing.deviceSpecs = nullptr;
    // Takes the device text out again, so the tools built next start from a document without it.
    editor.setDocument(typed);
    FieldWritingTools unknown(description(ScreensEnum::CreateScreen), services, *editor.controller());
    unknown.setDeviceTicked(true);
    EXPECT_EQ(editor.controller()->plainText(), QStringLiteral("Broken\n"));
    EXPECT_FALSE(unknown.deviceTicked());
}

// What the panel is shown of a search: its kind, its users, its failure's words.
QString kindOf(const FieldWritingTools &tools)
{
    // A missing key yields an empty string, so tools that have not searched yet read as the empty
    // kind instead of failing.
    return tools.mentionResults().value(QStringLiteral("kind")).toString();
}
QVariantList usersOf(const FieldWritingTools &tools)
{
    return tools.mentionResults().value(QStringLiteral("users")).toList();
}

// Pins down the pause before a search: each new word restarts it, and a request goes out when the
// last word has stood for kMentionPauseMs.
TEST_F(FieldWritingToolsTest, TheMentionSearchAsksForTheProjectsUsersOnceTheWordRests)
{
    services.sheetForm = std::make_shared<FormSheetForm>(host, ScreensEnum::CreateScreen, QStringLiteral("10000"),
                                                         QStringLiteral("10001"), QStringLiteral("TRL"));
    FieldWritingTools tools(description(ScreensEnum::CreateScreen), services, *editor.controller());
    EXPECT_FALSE(tools.mentionResults().value(QStringLiteral("offered")).toBool()) << "nothing before a search";
    tools.searchMention(QStringLiteral("a"));
    // One millisecond short of the pause. After three such steps, 3 * (kMentionPauseMs - 1) has
    // passed in total, yet no single word has rested long enough. A pause that was not restarted
    // would fire during the second step.
    clock.advanceMs(FieldWritingTools::kMentionPauseMs - 1);
    tools.searchMention(QStringLiteral("al"));
    clock.advanceMs(FieldWritingTools::kMentionPauseMs - 1);
    tools.searchMention(QStringLiteral("ale"));
    clock.advanceMs(FieldWritingTools::kMentionPauseMs - 1);
    EXPECT_TRUE(userSearches().isEmpty()) << "no search while the word changes";
    EXPECT_EQ(kindOf(tools), QString());
    // The missing millisecond completes the pause for "ale", and the state turns to Loading within
    // this call, before any answer can arrive.
    clock.advanceMs(1);
    // The panel shows the search running until the users are in.
    EXPECT_EQ(kindOf(tools), QStringLiteral("Loading"));
    EXPECT_TRUE(tools.mentionResults().value(QStringLiteral("offered")).toBool());
    ASSERT_TRUE(waitUntil([&] { return kindOf(tools) == QStringLiteral("Loaded"); }));
    ASSERT_EQ(userSearches().size(), 1);
    EXPECT_EQ(userSearches().first().queryValue(QStringLiteral("projectKey")), QStringLiteral("TRL"));
    // Data Center names the word "username".
    EXPECT_EQ(userSearches().first().queryValue(QStringLiteral("username")), QStringLiteral("ale"));
    ASSERT_EQ(usersOf(tools).size(), 1);
    EXPECT_EQ(usersOf(tools).first().toMap().value(QStringLiteral("displayName")), QStringLiteral("Alex Rivera"));
    EXPECT_TRUE(tools.mentionResults().value(QStringLiteral("offered")).toBool());

    // An empty word searches too, and the panel offers four at most; a failed search shows its own words.
    tools.searchMention(QString());
    // The state leaves Loaded as soon as the pause ends, so the wait below cannot be satisfied by
    // the previous search's result.
    clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    ASSERT_TRUE(waitUntil([&] { return kindOf(tools) == QStringLiteral("Loaded"); }));
    EXPECT_GT(usersOf(tools).size(), 1);
    EXPECT_LE(usersOf(tools).size(), 4);
    // Limited to one use, so it fails just the next search. The message Jira sends is expected to
    // reach the panel unchanged.
    site->addFault("GET", QStringLiteral("/rest/api/2/user/viewissue/search"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("No project NOPE"))).times(1));
    tools.searchMention(QStringLiteral("ale"));
    clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    ASSERT_TRUE(waitUntil([&] { return kindOf(tools) == QStringLiteral("Failed"); }));
    EXPECT_EQ(tools.mentionResults().value(QStringLiteral("message")).toString(), QStringLiteral("No project NOPE"));
    EXPECT_TRUE(usersOf(tools).isEmpty());
    // The panel stays open on a failure, because its message would otherwise have nowhere to
    // appear.
    EXPECT_TRUE(tools.mentionResults().value(QStringLiteral("offered")).toBool());
}

// Two rules: an answer counts only while its search is the latest, and without a project key no
// request is sent.
TEST_F(FieldWritingToolsTest, TheNewestSearchDecidesAndAFormWithoutAProjectKeySearchesNothing)
{
    services.sheetForm = std::make_shared<FormSheetForm>(host, ScreensEnum::CreateScreen, QStringLiteral("10000"),
                                                         QStringLiteral("10001"), QStringLiteral("TRL"));
    FieldWritingTools tools(description(ScreensEnum::CreateScreen), services, *editor.controller());
    QSignalSpy found(&tools, &FieldWritingTools::mentionResultsChanged);
    // The first search is held by Jira while a second one is answered.
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", QStringLiteral("/rest/api/2/user/viewissue/search"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tools.searchMention(QStringLiteral("de"));
    clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    // The first request has to reach the site before the second search starts. The hold applies
    // once, so otherwise it could catch the wrong request.
    ASSERT_TRUE(waitUntil([&] { return userSearches().size() == 1; }));
    tools.searchMention(QStringLiteral("ale"));
    clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    ASSERT_TRUE(waitUntil([&] { return kindOf(tools) == QStringLiteral("Loaded"); }));
    // Taken while the older answer is still held. Any further change signal after the release
    // would mean that answer was applied.
    const qsizetype shown = found.size();
    hold->release();
    // A missing signal cannot be waited for, so the event loop gets several turns in which the
    // late answer could arrive.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(found.size(), shown) << "the older answer arrived late and was dropped";
    ASSERT_EQ(usersOf(tools).size(), 1);
    EXPECT_EQ(usersOf(tools).first().toMap().value(QStringLiteral("name")), QStringLiteral("alex"));

    // A key that is absent and one that is present but empty must be treated alike.
    for (const std::optional<QString> &key : {std::optional<QString>(), std::optional<QString>(QString())}) {
        // The tools built above are reused, so this holds only if a search reads the sheet form
        // from `services` when it runs and not when the tools are made.
        services.sheetForm = std::make_shared<FormSheetForm>(host, ScreensEnum::EditScreen, std::nullopt, std::nullopt, key);
        const qsizetype before = userSearches().size();
        tools.searchMention(QStringLiteral("ale"));
        clock.advanceMs(FieldWritingTools::kMentionPauseMs);
        QCoreApplication::processEvents();
        EXPECT_EQ(userSearches().size(), before);
    }
    services.sheetForm = nullptr;
    tools.searchMention(QStringLiteral("ale"));
    clock.advanceMs(FieldWritingTools::kMentionPauseMs);
    // The total for the whole test: the held search and the one that overtook it. None of the
    // three forms without a usable key added to it.
    EXPECT_EQ(userSearches().size(), 2);
}

// The edit and transition forms know their issue's key: the project whose users a mention
// searches is the key's part before its number.
TEST(FormSheetFormProjectKey, IsTheIssueKeysPartBeforeItsNumber)
{
    // The rows cover both sides of the hyphen: "AB_2-7" keeps the underscore and digit in its
    // project, while "-12" lacks a project and "TRL-" a number, and both give no key.
    const struct
    {
        const char *issueKey;
        std::optional<QString> projectKey;
    } cases[] = {
        {"TRL-12", QStringLiteral("TRL")},
        {"AB_2-7", QStringLiteral("AB_2")},
        {"X-1", QStringLiteral("X")},
        {"", std::nullopt},
        {"TRL", std::nullopt},
        {"-12", std::nullopt},
        {"TRL-", std::nullopt},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed issue key names the
    // row that failed.
    for (const auto &row : cases)
        EXPECT_EQ(FormSheetForm::projectKeyOf(QString::fromLatin1(row.issueKey)), row.projectKey) << row.issueKey;
}

// A picker sheet reads the form's filled fields as text, by field id; fields holding nothing
// (no value, an empty list or object) are left out.
TEST_F(FieldWritingToolsTest, TheFormsValueMapHoldsOnlyTheFilledFields)
{
    // Builds a model whose id and server value are all that matter here. std::nullopt stands for a
    // field without a value, which differs from one holding an empty JSON object or array.
    const auto field = [](const char *id, ServerValue value) {
        auto model = std::make_shared<CreateTextFieldModel>(QString::fromLatin1(id), FieldBasics::labelled(QString()),
                                                            CreateTextFieldSettings{});
        model->setServerValue(std::move(value));
        return model;
    };
    host.formScreen = ScreensEnum::CreateScreen;
    // One filled field among the ways to be empty: no value, an empty object, an empty list, and a
    // null model, which has to be skipped without being read.
    host.models = {field("summary", boost::json::value("Hello")), field("description", std::nullopt),
                   field("environment", boost::json::value(boost::json::object{})),
                   field("labels", boost::json::value(boost::json::array{})),
                   nullptr};
    const FormSheetForm form(host, ScreensEnum::CreateScreen, std::nullopt, std::nullopt);
    EXPECT_EQ(form.fieldValueMap(), (boost::json::object{{"summary", "Hello"}}));
    // The host still shows the create screen, so a form made for the edit screen finds no fields,
    // even though both share the same host.
    EXPECT_EQ(FormSheetForm(host, ScreensEnum::EditScreen, std::nullopt, std::nullopt).fieldValueMap(), boost::json::object{})
        << "another form's fields are not this one's";
}

// The session builds the tools itself when it is given a rich-text editor. The local `session`
// hides the fixture's member of that name.
TEST_F(FieldWritingToolsTest, ARichTextSessionCarriesItsTools)
{
    const auto text = description(ScreensEnum::CreateScreen);
    TextEditorSession session(text, 0, services, editor, &editor, TextEditorSession::Presentation::Page, std::nullopt);
    ASSERT_TRUE(session.tools());
    // The form gets its fields after the session was made, so the tools have to look for the
    // attachment field when files are attached.
    host.models = {text, attachmentField(ScreensEnum::CreateScreen)};
    picker.answers = {{file(QStringLiteral("note.aac"))}};
    ASSERT_TRUE(awaitDone(session.tools()->attachFiles()));
    EXPECT_EQ(embeds(), (QStringList{QStringLiteral("voice:width: 100.0; height: 100.0; ")}))
        << "the session's tools write into its editor";
    // The same session without the rich-text editor pointer has nothing for the tools to write
    // into, so callers must expect tools() to be null.
    TextEditorSession plain(text, 0, services, editor, nullptr, TextEditorSession::Presentation::Page, std::nullopt);
    EXPECT_EQ(plain.tools(), nullptr);
}

} // namespace
