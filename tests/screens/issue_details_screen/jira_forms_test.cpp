/*
 * Runs the app's own Main.qml against a fake Jira site and checks what reaches the screen, the
 * site and the cache folder. FormsApp does the driving: start() signs a user in and swaps the form
 * services for ones the test can watch, openForms() brings up the issue, and openEditor() goes on
 * from there, so they have to be called in that order. One suite follows the user's steps on both
 * deployments and reads the requests the site recorded. The other suite draws the same views in
 * several sizes and themes and checks each picture.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"
#include "screens/issue_details_screen/view/issue_details_adapter.h"
#include "screens/issue_details_screen/issue_card_fields.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_services.h"
#include "screens/issue_details_screen/view/issue_fields/jira_forms_list.h"
#include "screens/issue_details_screen/view/jira_form_editor/edit_jira_form_controller.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "platform/file_opener.h"
#include "support/await.h"
#include "support/fake_jira/forms_routes.h"
#include "support/recording_file_opener.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"

#include <boost/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// Jira forms on the details screen of the fake site, reached by taps from the issue: the
// cards with each answer's own files, the exports in the cache folder handed to the desktop,
// the editor's required check, save and failed save; and the views in the screenshot gallery.
namespace {


using testing_support::waitUntil;

/// The app on the fake site with its details screen, forms going to the fake's gateway and
/// exports to a folder of the test.
class FormsApp
{
public:
    // The ASSERT macros only return from this function. Callers wrap it, and the other helpers
    // that assert, in ASSERT_NO_FATAL_FAILURE so that a failure stops them too.
    void start(fake_jira::FakeJira &site, bool cloud, QSize size)
    {
        ASSERT_TRUE(cache.isValid());
        jira = &site;
        // The variable holds for the whole process, which is why the destructor removes it. The
        // services registered below are given the same address directly.
        qputenv("TRELLIQ_FORMS_GATEWAY_URL", (site.baseUrl().toString() + QStringLiteral("/gateway")).toUtf8());
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.authenticationType = QStringLiteral("Basic");
        me.authentication = QString::fromLatin1(cloud ? site.apiTokenAuthorization() : site.basicAuthorization());
        me.isCloud = cloud;
        me.displayName = QStringLiteral("Demo User");
        // A Cloud user is known by an account id, a user of the other deployment by a username;
        // only the one that applies is set.
        if (cloud)
            me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        else
            me.username = QStringLiteral("demo");
        scope.app->session.currentUser = me;
        // Reset once the new user is in the session and before the page can send its first
        // request.
        scope.app->api().resetSharedClient();
        AppServices &app = *scope.app;
        // Replaced before Main.qml is loaded, so exports go to `cache` and opened files are
        // recorded in `files`. `app` is a reference, so the lambda holds on to the AppServices
        // object itself and stays valid after start() returns. The last function returns the
        // English text unchanged, which is what the tests compare with.
        scope.services.unregister<JiraFormServices>();
        scope.services.registerSingleton<JiraFormServices>(std::make_shared<JiraFormServices>(JiraFormServices{
            app.api(), app.navigator(), app.toasts(), app.dialogs(), files, app.clock(),
            site.baseUrl().toString() + QStringLiteral("/gateway"), cache.path(), [&app] { return app.session.currentUser; },
            [](const QString &, const QString &english) { return english; }}));
        scope.app->navigator().setWindowSize(size);
        scope.app->navigator().reset(QStringLiteral("home"));
        scope.attach(engine);
        // Connected before the page is loaded, so warnings from the loading itself are collected
        // too.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(size);
        ASSERT_TRUE(view->show());
    }

    // Tests that run later in the same process must not find this test's gateway address.
    ~FormsApp() { qunsetenv("TRELLIQ_FORMS_GATEWAY_URL"); }

    /// The first item of the name that is drawn, under `from` or anywhere in the window.
    QQuickItem *shownItem(const QString &name, QQuickItem *from = nullptr) const
    {
        QQuickItem *root = from ? from : view->window()->contentItem();
        // isVisible() takes the parents into account, so an item inside a hidden one doesn't
        // count. It says nothing about the item's position: one that is scrolled out of the window
        // still counts as shown.
        if (root->objectName() == name && root->isVisible())
            return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = shownItem(name, child))
                return found;
        return nullptr;
    }

    /// Whether a popup's barrier lies over the item: a closing dialog's dim still takes the
    /// taps until it has faded out.
    bool underBarrier(QQuickItem *item) const
    {
        // The layer that holds popups is recognised by its class name. An item inside that layer
        // belongs to the popup and is not covered by it, hence the ancestor test. A layer without
        // a visible part lets taps through.
        for (QQuickItem *layer : view->window()->contentItem()->childItems()) {
            if (!layer->inherits("QQuickOverlay") || layer->isAncestorOf(item))
                continue;
            const QList<QQuickItem *> parts = layer->childItems();
            if (std::any_of(parts.begin(), parts.end(), [](QQuickItem *part) { return part->isVisible(); }))
                return true;
        }
        return false;
    }

    /// Presses and releases the item once it has settled where it is drawn, with nothing over it.
    void tap(const QString &name, QQuickItem *from = nullptr)
    {
        QQuickItem *item = nullptr;
        QPointF last(-1, -1);
        // Two polls in a row must find the item at the same place. An item sliding in might be
        // seen at y 40, 60 and 60: the first two polls fail against the start value and against
        // 40, the third passes. The item is looked up again on each poll, because a rebuilt row is
        // a different object.
        const bool settled = waitUntil([&] {
            item = shownItem(name, from);
            if (!item || !item->isEnabled() || item->width() <= 0 || underBarrier(item))
                return false;
            const QPointF at = item->mapToScene(QPointF(0, 0));
            // Stores the new position and compares the one before it, in a single step.
            return std::exchange(last, at) == at;
        });
        ASSERT_TRUE(settled) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The click goes to a point of the window and nothing here scrolls, so the item has to lie
        // inside the window.
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Chooses a sheet's entry: the sheet may still be moving in, so its button is clicked
    /// without a pointer.
    void choose(const QString &name)
    {
        QQuickItem *entry = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (entry = shownItem(name)) != nullptr && entry->isEnabled(); })) << name.toStdString();
        // Emits the button's signal by name, which works wherever the sheet is at that moment. The
        // call returns false for an item that has no such signal, so a wrong name fails here.
        ASSERT_TRUE(QMetaObject::invokeMethod(entry, "clicked"));
    }

    /// Every drawn item of the name, in tree order.
    QList<QQuickItem *> shownItems(const QString &name, QQuickItem *from = nullptr) const
    {
        // Searches like shownItem() but doesn't stop at a match, so matches nested in other
        // matches are found too.
        QQuickItem *root = from ? from : view->window()->contentItem();
        QList<QQuickItem *> found;
        if (root->objectName() == name && root->isVisible())
            found << root;
        for (QQuickItem *child : root->childItems())
            found << shownItems(name, child);
        return found;
    }

    /// Taps the item until `shown` is drawn: a tap that lands while the list still settles
    /// may only stop its movement.
    void tapFor(const QString &name, const QString &shown, QQuickItem *from = nullptr)
    {
        // Nothing is tapped when `shown` is already drawn. A sheet left over from an earlier step
        // would therefore be taken for the new one, and callers have to wait until it is gone.
        // `from` narrows only the search for the item to tap; `shown` may be anywhere in the
        // window.
        for (int attempt = 0; attempt < 3 && !shownItem(shown); ++attempt) {
            ASSERT_NO_FATAL_FAILURE(tap(name, from));
            // The result is ignored on purpose: if nothing shows within two seconds the loop taps
            // again, and the assertion after the loop has the last word.
            waitUntil([&] { return shownItem(shown) != nullptr; }, std::chrono::milliseconds(2000));
        }
        ASSERT_TRUE(shownItem(shown)) << shown.toStdString();
    }

    /// Opens the issue's details and waits for its form cards, the files of each read.
    void openForms()
    {
        scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
        // The cards are listed while their files are still on the way, so the number of forms
        // alone doesn't mean that the page is complete.
        ASSERT_TRUE(waitUntil([&] {
            JiraFormsList *list = forms();
            return list && list->forms().size() == 2 && list->pendingCount() == 0;
        }));
        // The details list builds its rows on demand: the forms row is the last one.
        if (QQuickItem *list = shownItem(QStringLiteral("detailsFields")))
            list->setProperty("cacheBuffer", 100000);
    }

    // Null as long as the page has no forms view. It is looked up again on each call, because the
    // view can be built or replaced between two polls.
    JiraFormsList *forms() const
    {
        // The local name hides the member, hence this->view below and here.
        QQuickItem *view = findItem(this->view->window()->contentItem(), QStringLiteral("formsView"));
        return view ? view->findChild<JiraFormsList *>(QStringLiteral("jiraFormsList")) : nullptr;
    }

    // Null when the editor page isn't drawn, so the tests also use it to see that a save has
    // closed the page.
    EditJiraFormController *editor() const
    {
        QQuickItem *page = shownItem(QStringLiteral("editJiraFormScreen"));
        return page ? page->findChild<EditJiraFormController *>(QStringLiteral("editJiraForm")) : nullptr;
    }

    /// Opens the editor of the first form from its card's menu.
    void openEditor()
    {
        // No card is named, so the first menu in tree order is used, which is the first form's.
        // The details page with its forms must already be open.
        ASSERT_NO_FATAL_FAILURE(tapFor(QStringLiteral("formMenu"), QStringLiteral("formMenu_edit")));
        ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("formMenu_edit")));
        ASSERT_TRUE(waitUntil([&] { return editor() && editor()->pendingCount() == 0; }));
    }

    // Returns a copy of the question as it is now, so it has to be called again after each change.
    // An unknown id gives an empty map. The editor must be open, since its pointer isn't checked
    // here.
    QVariantMap question(const QString &id) const
    {
        for (const QVariant &entry : editor()->questions())
            if (entry.toMap().value(QStringLiteral("id")) == id)
                return entry.toMap();
        return {};
    }

    // The saves that reached the site, oldest first. One that a fault refused is recorded as well
    // and counts.
    QList<fake_jira::RecordedRequest> puts() const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const fake_jira::RecordedRequest &request : jira->requests())
            if (request.method == "PUT" && request.path.contains(QStringLiteral("/jira/forms/")))
                found << request;
        return found;
    }

    // Not owned: the fixture keeps the site, and start() stores its address.
    fake_jira::FakeJira *jira = nullptr;
    // The page's services reach these: they go after it.
    RecordingFileOpener files;
    QTemporaryDir cache;
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    // The QML warnings since start(), handed to the check of each picture.
    QStringList warnings;
    // Declared last and so destroyed first: the window goes while the engine and the services
    // behind it still exist. It is optional because it can only be made once start() has set those
    // up.
    std::optional<LoadedView> view;
};

class JiraFormsFlowTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // The base class must go first, since it provides the site that start() reads its
        // addresses from.
        IssueListSite::SetUp();
        // The window is tall enough for the long details list, as tap() doesn't scroll. If start()
        // fails, the test body is not run.
        ASSERT_NO_FATAL_FAILURE(app.start(*jira, cloud(), QSize(480, 4000)));
    }

    FormsApp app;
};

TEST_P(JiraFormsFlowTest, EachAnswerShowsTheFilesOfItsOwnQuestion)
{
    if (!cloud()) {
        // Data Center sites have no forms: nothing asks for them and no forms view shows.
        app.scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
        // The absence of forms only means something once the page has loaded, so this waits for an
        // ordinary field to be drawn first.
        ASSERT_TRUE(waitUntil([&] { return app.shownItem(QStringLiteral("field:summary")) != nullptr; }));
        EXPECT_EQ(app.forms(), nullptr);
        for (const fake_jira::RecordedRequest &request : jira->requests())
            EXPECT_FALSE(request.path.contains(QStringLiteral("/jira/forms/"))) << request.path.toStdString();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(app.openForms());
    const QVariantList forms = app.forms()->forms();
    EXPECT_EQ(forms.at(0).toMap().value(QStringLiteral("title")), QStringLiteral("Onboarding"));
    EXPECT_EQ(forms.at(1).toMap().value(QStringLiteral("title")), QStringLiteral("../../Q1 report: final?"));
    EXPECT_TRUE(forms.at(1).toMap().value(QStringLiteral("answers")).toList().isEmpty());

    // Keyed by label, so the checks don't depend on the order in which the answers are listed.
    QHash<QString, QVariantMap> byLabel;
    for (const QVariant &answer : forms.at(0).toMap().value(QStringLiteral("answers")).toList())
        byLabel.insert(answer.toMap().value(QStringLiteral("label")).toString(), answer.toMap());
    EXPECT_EQ(byLabel.value(QStringLiteral("Team")).value(QStringLiteral("value")), QStringLiteral("Blue"));
    // The nested list's text is read too.
    EXPECT_EQ(byLabel.value(QStringLiteral("Notes")).value(QStringLiteral("value")), QStringLiteral("Laptop charger"));
    const auto fileNames = [&](const QString &label) {
        QStringList names;
        for (const QVariant &file : byLabel.value(label).value(QStringLiteral("files")).toList())
            names << file.toMap().value(QStringLiteral("name")).toString();
        return names;
    };
    // Both questions have files on the same form. Each list must hold its own file and not the
    // other's, and the text question must have none.
    EXPECT_EQ(fileNames(QStringLiteral("Contract")), QStringList{QStringLiteral("contract.pdf")});
    EXPECT_EQ(fileNames(QStringLiteral("ID photo")), QStringList{QStringLiteral("photo.png")});
    EXPECT_TRUE(fileNames(QStringLiteral("Name")).isEmpty());
    const QString url = byLabel.value(QStringLiteral("ID photo")).value(QStringLiteral("files")).toList().at(0).toMap().value(
        QStringLiteral("url")).toString();
    // The picture's address is on the site itself and not under the gateway that the forms are
    // read from.
    EXPECT_EQ(url, jira->baseUrl().toString() + QStringLiteral("/rest/api/3/attachment/content/10041"));

    // The card opens on a tap and shows its answers.
    ASSERT_NO_FATAL_FAILURE(app.tapFor(QStringLiteral("formTitle"), QStringLiteral("formFileStrip")));
}

TEST_P(JiraFormsFlowTest, AnExportIsAFileOfTheCacheFolderNamedSafely)
{
    if (!cloud())
        GTEST_SKIP() << "forms belong to Cloud sites";
    ASSERT_NO_FATAL_FAILURE(app.openForms());
    ASSERT_NO_FATAL_FAILURE(app.tapFor(QStringLiteral("formMenu"), QStringLiteral("formMenu_pdf")));
    app.choose(QStringLiteral("formMenu_pdf"));
    ASSERT_TRUE(waitUntil([&] { return app.files.opened.size() == 1; }));
    const QString pdf = app.files.opened.at(0);
    // The desktop is handed the path inside the cache folder, with the form's title as the file
    // name.
    EXPECT_EQ(pdf, QDir(app.cache.path()).filePath(QStringLiteral("Onboarding.pdf")));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray(fake_jira::FormsRoutes::pdfBody()));
    written.close();
    for (const fake_jira::RecordedRequest &request : jira->requests()) {
        if (request.path.endsWith(QStringLiteral("/format/pdf"))) {
            EXPECT_EQ(request.header("Accept"), "application/pdf");
        }
    }

    // The second form's name holds path characters: its file still lies in the cache folder.
    // The first card's menu may still be closing; its entries would answer for the second's.
    ASSERT_TRUE(waitUntil([&] { return app.shownItem(QStringLiteral("formMenu_xlsx")) == nullptr; }));
    const QList<QQuickItem *> cards = app.shownItems(QStringLiteral("formCard"));
    // Stops here if a card is missing, because the second one is taken by index below.
    ASSERT_EQ(cards.size(), 2);
    // The menu button is searched for in the second card, while its entry is searched for in the
    // whole window, since the sheet isn't part of the card.
    ASSERT_NO_FATAL_FAILURE(app.tapFor(QStringLiteral("formMenu"), QStringLiteral("formMenu_xlsx"), cards.at(1)));
    app.choose(QStringLiteral("formMenu_xlsx"));
    ASSERT_TRUE(waitUntil([&] { return app.files.opened.size() == 2; }));
    const QFileInfo xlsx(app.files.opened.at(1));
    // The folder is compared apart from the name: "../../" in the title must not move the file out
    // of the cache folder.
    EXPECT_EQ(xlsx.absolutePath(), QFileInfo(app.cache.path()).absoluteFilePath());
    EXPECT_EQ(xlsx.fileName(), QStringLiteral("______Q1 report_ final_.xlsx"));
    QFile sheet(xlsx.filePath());
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheet.readAll(), QByteArray(fake_jira::FormsRoutes::xlsxBody()));

    // A second export of a name replaces the first; a failed one writes and opens nothing.
    app.forms()->download(0, QStringLiteral("pdf"));
    // A third entry with the same path shows that the file was written and opened again under its
    // old name, not under a numbered one.
    ASSERT_TRUE(waitUntil([&] { return app.files.opened.size() == 3; }));
    EXPECT_EQ(app.files.opened.at(2), pdf);
    jira->addFault("GET", QStringLiteral("/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}/format/pdf"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "Export failed")));
    // Removed beforehand, so that a file found at the end could only come from the refused export.
    QFile::remove(pdf);
    const qsizetype before = jira->requests().size();
    app.forms()->download(0, QStringLiteral("pdf"));
    // Waits for a request beyond those counted before, so that the checks can't run before the
    // refused export has reached the site.
    ASSERT_TRUE(waitUntil([&] { return jira->requests().size() > before && app.forms()->pendingCount() == 0; }));
    EXPECT_EQ(app.files.opened.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_P(JiraFormsFlowTest, TheEditorChecksRequiredAnswersAndSavesThemAll)
{
    if (!cloud())
        GTEST_SKIP() << "forms belong to Cloud sites";
    ASSERT_NO_FATAL_FAILURE(app.openForms());
    ASSERT_NO_FATAL_FAILURE(app.openEditor());
    // Kept to show later that a refused save leaves the same controller in place. It must not be
    // used once the page has closed, so after the successful save the test asks app.editor()
    // again.
    EditJiraFormController *editor = app.editor();
    EXPECT_EQ(editor->title(), QStringLiteral("Onboarding"));
    ASSERT_TRUE(app.shownItem(QStringLiteral("editJiraFormTitle")));
    EXPECT_EQ(app.shownItem(QStringLiteral("editJiraFormTitle"))->property("text").toString(), QStringLiteral("Onboarding"));
    QStringList order;
    for (const QVariant &entry : editor->questions())
        order << entry.toMap().value(QStringLiteral("id")).toString();
    // Not in numeric order: the editor lists the questions as the form's layout places them.
    EXPECT_EQ(order, (QStringList{"1", "2", "4", "6", "7", "3", "5"}));
    EXPECT_EQ(app.question("1").value(QStringLiteral("label")), QStringLiteral("Name * (unsupported: ts)"));
    EXPECT_EQ(app.question("4").value(QStringLiteral("text")), QStringLiteral("Laptop charger"));
    EXPECT_EQ(app.question("5").value(QStringLiteral("files")).toList().size(), 1);

    // A required choice taken away: Save names it and sends nothing.
    editor->choose(QStringLiteral("2"), QString());
    app.tap(QStringLiteral("editJiraFormSave"));
    // The message appears on the question that lacks its answer; question 6, which has a date,
    // stays without one.
    ASSERT_TRUE(waitUntil([&] { return app.question("2").value(QStringLiteral("message")) == QStringLiteral("Required"); }));
    EXPECT_EQ(app.question("6").value(QStringLiteral("message")), QString());
    EXPECT_EQ(app.scope.app->toasts().text(), QStringLiteral("Please fill the required fields."));
    EXPECT_TRUE(app.puts().isEmpty());
    // The message must be drawn within question 2's own item, not merely be present in the data.
    ASSERT_TRUE(app.shownItem(QStringLiteral("formQuestionMessage"), app.shownItem(QStringLiteral("formQuestion:2"))));

    // The contract goes after the dialog; the photo of the other question stays.
    editor->choose(QStringLiteral("2"), QStringLiteral("2"));
    editor->pickTime(QStringLiteral("7"), 9, 5);
    // This only opens the dialog. The file leaves the answer after submit(), which is why the wait
    // for an open dialog comes between the two.
    editor->askRemoveFile(QStringLiteral("3"), QStringLiteral("b1c"));
    ASSERT_TRUE(waitUntil([&] { return app.scope.app->dialogs().isOpen(); }));
    EXPECT_TRUE(app.scope.app->dialogs().submitDestructive()) << "the removal's button is drawn red";
    app.scope.app->dialogs().submit();
    ASSERT_TRUE(waitUntil([&] { return app.question("3").value(QStringLiteral("files")).toList().isEmpty(); }));
    EXPECT_EQ(app.question("5").value(QStringLiteral("files")).toList().size(), 1);

    // A refused save keeps the page and its answers.
    jira->addFault("PUT", QStringLiteral("/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, "Forms are down")).times(1));
    app.tap(QStringLiteral("editJiraFormSave"));
    // The request is recorded before its answer has been dealt with, so the count alone would be
    // too early for the checks on the toast and the page.
    ASSERT_TRUE(waitUntil([&] { return app.puts().size() == 1 && !editor->saving() && editor->pendingCount() == 0; }));
    EXPECT_EQ(app.scope.app->toasts().text(), QStringLiteral("Save failed: Forms are down"));
    // The same object, so the page was neither closed nor built again and the edits made so far
    // are still in it.
    ASSERT_EQ(app.editor(), editor);

    // The issue may be read through either version of the API, so both are counted, here and in
    // the wait at the end.
    const qsizetype readsBefore = jira->requestsTo(QStringLiteral("/rest/api/3/issue/TRL-1")).size()
        + jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1")).size();
    app.tap(QStringLiteral("editJiraFormSave"));
    ASSERT_TRUE(waitUntil([&] { return app.puts().size() == 2 && app.editor() == nullptr; }));
    EXPECT_EQ(app.scope.app->toasts().text(), QStringLiteral("Form saved successfully."));
    const boost::json::value sent = boost::json::parse(app.puts().at(1).body.toStdString());
    // All seven answers are sent, not only the changed ones. The removed contract leaves an empty
    // list under 3 and not a missing answer. Question 4 wasn't typed in, so it goes back as the
    // document it came as, nested list included. The time picked as 9 and 5 arrives padded, as
    // 09:05:00.
    const boost::json::value expected = boost::json::parse(R"({"answers":{
        "1":{"text":"Mia Krystof"},
        "2":{"choices":["2"]},
        "3":{"files":[]},
        "4":{"adf":{"version":1,"type":"doc","content":[{"type":"bulletList","content":[{"type":"listItem","content":[
              {"type":"paragraph","content":[{"type":"text","text":"Laptop"}]},
              {"type":"bulletList","content":[{"type":"listItem","content":[
                {"type":"paragraph","content":[{"type":"text","text":"charger"}]}]}]}]}]}]}},
        "5":{"files":[{"id":"c2d","name":"photo.png","type":"image/png","size":512,"creationDate":1772705730456}]},
        "6":{"date":"2026-03-09"},
        "7":{"time":"09:05:00"}}})");
    EXPECT_EQ(sent, expected) << boost::json::serialize(sent);
    // The issue and its forms load again, and the saved answers are read back.
    ASSERT_TRUE(waitUntil([&] {
        const qsizetype reads = jira->requestsTo(QStringLiteral("/rest/api/3/issue/TRL-1")).size()
            + jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1")).size();
        JiraFormsList *list = app.forms();
        // The list can be gone or empty while the page reloads, and an old one could still be
        // read, so the wait also asks for a new read of the issue.
        if (reads <= readsBefore || !list || list->forms().isEmpty())
            return false;
        for (const QVariant &answer : list->forms().at(0).toMap().value(QStringLiteral("answers")).toList())
            if (answer.toMap().value(QStringLiteral("label")).toString() == u"Team")
                return answer.toMap().value(QStringLiteral("value")).toString() == u"Green";
        return false;
    }));
}

TEST_P(JiraFormsFlowTest, ATypedAnswerReplacesItsDocumentAndADayDropsTheTime)
{
    if (!cloud())
        GTEST_SKIP() << "forms belong to Cloud sites";
    ASSERT_NO_FATAL_FAILURE(app.openForms());
    ASSERT_NO_FATAL_FAILURE(app.openEditor());
    EditJiraFormController *editor = app.editor();
    // The typed text is trimmed and takes the place of the document: the body below has "text" for
    // question 4 and no "adf".
    editor->setText(QStringLiteral("4"), QStringLiteral("  Laptop only  "));
    // A time is picked first so that there is one to drop: picking the day afterwards leaves
    // question 6 with the date 2026-04-01 alone.
    editor->pickTime(QStringLiteral("6"), 10, 0);
    editor->pickDate(QStringLiteral("6"), QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    editor->pickDate(QStringLiteral("7"), QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
    // The picker gets the chosen day back as midnight of that day.
    EXPECT_EQ(editor->pickerDay(QStringLiteral("7")), QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
    EXPECT_EQ(editor->firstDate().date(), QDate(1970, 1, 1));
    app.tap(QStringLiteral("editJiraFormSave"));
    ASSERT_TRUE(waitUntil([&] { return app.puts().size() == 1 && app.editor() == nullptr; }));
    const boost::json::object answers = boost::json::parse(app.puts().at(0).body.toStdString()).at("answers").as_object();
    EXPECT_EQ(answers.at("4"), boost::json::parse(R"({"text":"Laptop only"})"));
    EXPECT_EQ(answers.at("6"), boost::json::parse(R"({"date":"2026-04-01"})"));
    EXPECT_EQ(answers.at("7"), boost::json::parse(R"({"date":"2026-04-02"})"));
}

// The tests ask cloud() which deployment they run on; those about exports and the editor skip
// themselves on the other one.
TRELLIQ_BOTH_DEPLOYMENTS(JiraFormsFlowTest);

struct FormsMode
{
    // Used both as the test's suffix and in the picture's file name, so it must be unique and hold
    // only letters, digits and underscores.
    const char *name;
    bool dark;
    QSize size;
};

// The forms views at phone and tablet widths, light and dark: the cards while their files
// load, opened with their answers, a form without answers, the editor's inputs and its
// required messages. With TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/jira_forms_<case>_<mode>.png.
class JiraFormsGallery : public testing::TestWithParam<FormsMode>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        // The theme is set and in effect before the page is loaded, so the page is drawn in it
        // from the start.
        app.scope.theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return app.scope.theme().dark() == GetParam().dark; }));
        ASSERT_NO_FATAL_FAILURE(app.start(site, true, GetParam().size));
    }

    /// `onPage`: nothing lies over the page's bottom left corner (no sheet or dialog).
    void shoot(const char *name, const QString &shown, bool onPage = true)
    {
        // Puts the picture's name into failures raised in here, as one test takes several
        // pictures.
        SCOPED_TRACE(name);
        ASSERT_TRUE(waitUntil([&] { return app.shownItem(shown) != nullptr; })) << shown.toStdString();
        // For instance jira_forms_opened_phone_dark.png.
        const QString file = QStringLiteral("jira_forms_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        // The point lies four pixels in from the left and bottom edges, at (4, 808) in a window
        // 812 high. With a sheet or dialog over the page no point is passed.
        testing_support::checkShot(*app.view->window(), file, GetParam().dark, app.warnings,
                                   onPage ? std::optional(QPoint(4, GetParam().size.height() - 4)) : std::nullopt);
    }

    // Declared before the app, so the site outlives the app that sends requests to it.
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::Cloud}};
    FormsApp app;
};

TEST_P(JiraFormsGallery, CardsEditorAndRequiredMessages)
{
    // Files still on their way: the cards without strips.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The site answers as usual, but each answer waits until the hold is released. This keeps the
    // page in its loading state for as long as the picture needs.
    site.addFault("GET", QStringLiteral("/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}/attachment"),
                  fake_jira::Fault::normal().heldBy(hold));
    app.scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    // The forms' row is the last: the list is held at its end while the rows come in, so
    // that row is made however tall the rows above it are drawn.
    QQuickItem *list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = app.shownItem(QStringLiteral("detailsFields"))) != nullptr; }));
    list->setProperty("cacheBuffer", 100000);
    ASSERT_TRUE(waitUntil([&] {
        // Repeated on each poll, because rows that come in later push the end of the list further
        // down.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // Each form's files are asked for, again once the forms' answers are in.
        return hold->heldCount() >= 2;
    })) << hold->heldCount();
    ASSERT_TRUE(waitUntil([&] { return app.shownItem(QStringLiteral("formCard")) != nullptr; }));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_NO_FATAL_FAILURE(shoot("loading", QStringLiteral("formCard")));
    // The answers held so far are let go first; clearing the fault then lets later reads of the
    // files pass without a hold.
    hold->release();
    site.clearFaults();
    ASSERT_TRUE(waitUntil([&] { return app.forms() && app.forms()->pendingCount() == 0; }));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_NO_FATAL_FAILURE(app.tapFor(QStringLiteral("formTitle"), QStringLiteral("formFileStrip")));
    // Opening the card makes the list longer, so it is moved to its end again before the picture.
    // The same is done after each step that changes the height.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_NO_FATAL_FAILURE(shoot("opened", QStringLiteral("formAnswer")));
    // The second form has no answers yet.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    // Fetched here and not earlier, because the list may have rebuilt its cards in the meantime.
    const QList<QQuickItem *> cards = app.shownItems(QStringLiteral("formCard"));
    ASSERT_EQ(cards.size(), 2);
    ASSERT_NO_FATAL_FAILURE(app.tapFor(QStringLiteral("formTitle"), QStringLiteral("noAnswers"), cards.at(1)));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_NO_FATAL_FAILURE(shoot("no_answers", QStringLiteral("noAnswers")));

    ASSERT_NO_FATAL_FAILURE(app.tapFor(QStringLiteral("formMenu"), QStringLiteral("formMenu_xlsx")));
    ASSERT_NO_FATAL_FAILURE(shoot("menu", QStringLiteral("formMenu_xlsx"), false));
    // The sheet from the picture before is still open, so its edit entry is chosen without tapping
    // the menu again.
    app.choose(QStringLiteral("formMenu_edit"));
    ASSERT_TRUE(waitUntil([&] { return app.editor() && app.editor()->pendingCount() == 0; }));
    ASSERT_NO_FATAL_FAILURE(shoot("editor", QStringLiteral("formChoice")));
    // Takes the required choice away, so that Save shows the message instead of closing the page.
    app.editor()->choose(QStringLiteral("2"), QString());
    app.tap(QStringLiteral("editJiraFormSave"));
    ASSERT_NO_FATAL_FAILURE(shoot("required", QStringLiteral("formQuestionMessage")));
    app.tap(QStringLiteral("formDatePick"));
    ASSERT_NO_FATAL_FAILURE(shoot("date_picker", QStringLiteral("formDayPicker"), false));
}

TEST_P(JiraFormsGallery, TheFieldViewsInTheirCardForm)
{
    app.scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    IssueDetailsAdapter *details = nullptr;
    // The adapter isn't a child of the list itself, so the search starts at the list and climbs
    // one parent at a time until some ancestor's tree holds it. Once found it is kept, and the
    // later polls only wait for the loaded state.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *page = app.shownItem(QStringLiteral("detailsFields"));
        while (page && !details) {
            details = page->findChild<IssueDetailsAdapter *>();
            page = page->parentItem();
        }
        return details && std::holds_alternative<issue_details::IssueDetailsLoaded>(details->bloc()->state());
    }));
    // A reference into the bloc's state, which may be replaced when events run again. It is used
    // up in the loop below, before the next wait.
    const auto &loaded = std::get<issue_details::IssueDetailsLoaded>(details->bloc()->state());
    FieldViewer viewer;
    viewer.isCloud = true;
    QVariantList rows;
    int oneLine = 0;
    for (const QVariant &row : issue_card_fields::rows(loaded.fieldViews, FieldViewContext{QString(), true}, viewer,
                                                       [](const QString &, const QString &english) { return english; })) {
        // Only the views that have a card form (a card shows the others in full).
        const QVariantMap drawn = row.toMap();
        // A row without a source is skipped, and so is one whose data doesn't have isIssueList
        // set.
        if (drawn.value(QStringLiteral("source")).toString().isEmpty()
            || !drawn.value(QStringLiteral("data")).toMap().value(QStringLiteral("isIssueList")).toBool())
            continue;
        ++oneLine;
        rows << drawn;
    }
    // At least four rows, so that a picture with hardly anything in it doesn't pass.
    ASSERT_GT(oneLine, 3);
    // Loaded with the engine the app uses, so warnings from this page end up in app.warnings as
    // well. The page comes from the test's source folder, not from the app's resources.
    LoadedView card(app.engine, QUrl::fromLocalFile(QStringLiteral(QT_TESTCASE_SOURCEDIR "/CardFieldsHost.qml")),
                    QVariantMap{{QStringLiteral("rows"), rows}});
    ASSERT_TRUE(card.error().isEmpty()) << card.error().toStdString();
    card.window()->resize(GetParam().size);
    // The root item is given the size as well as the window, so that the rows are laid out at the
    // full width.
    qobject_cast<QQuickItem *>(card.root())->setSize(GetParam().size);
    ASSERT_TRUE(card.show());
    // A card's header reads "name: ".
    QStringList titles;
    // A std::function, because the lambda has to call itself by name for the child items.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (item->objectName() == u"fieldTitle" && item->isVisible())
            titles << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(card.window()->contentItem());
    // Without this an empty list would let the loop below pass without checking a title.
    ASSERT_FALSE(titles.isEmpty());
    for (const QString &title : std::as_const(titles))
        EXPECT_TRUE(title.endsWith(QStringLiteral(": "))) << title.toStdString();
    const QString file = QStringLiteral("jira_forms_card_fields_%1.png").arg(QLatin1String(GetParam().name));
    testing_support::checkShot(*card.window(), file, GetParam().dark, app.warnings, QPoint(4, GetParam().size.height() - 4));
}

// The function at the end names each run after its mode, as in phone_dark, where gtest would
// otherwise only number them.
INSTANTIATE_TEST_SUITE_P(Modes, JiraFormsGallery,
                         testing::Values(FormsMode{"phone_light", false, {375, 812}},
                                         FormsMode{"phone_dark", true, {375, 812}},
                                         FormsMode{"tablet_light", false, {820, 1180}},
                                         FormsMode{"tablet_dark", true, {820, 1180}},
                                         FormsMode{"desktop_light", false, {1280, 800}},
                                         FormsMode{"desktop_dark", true, {1280, 800}}),
                         [](const testing::TestParamInfo<FormsMode> &info) { return std::string(info.param.name); });

} // namespace
