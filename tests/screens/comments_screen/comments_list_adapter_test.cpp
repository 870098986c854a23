/*
 * Drives the comment list's adapter and the roles list's adapter against a fake Jira, checking
 * what a screen would read from them. The fixture builds the shared components once and hands them
 * to the adapters through getters, so two lists made in one test see the same component state. A
 * test changes the seed or holds an answer first, then sets the issue key, waits for the kind it
 * expects, and reads rows, toasts, dialogs or recorded requests. The waits matter because answers
 * arrive through the event loop, not within the call that asked for them.
 */
#include "comments_site.h"

#include "app/date_time_manager/relative_time_phrase.h"
#include "app_util/attachment_download.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/comments_screen/comments_screen_services.h"
#include "screens/comments_screen/view/comment_rows.h"
#include "screens/comments_screen/view/comments_list_adapter.h"
#include "screens/comments_screen/view/visibility_adapter.h"

#include "support/await.h"
#include "support/recording_file_opener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

using namespace comments;
using testing_support::waitUntil;

namespace {

// The list's adapter over the app-wide component: what it shows of the component's states,
// and its end while an answer is still out.
class CommentsListAdapterTest : public CommentsSite
{
protected:
    // The base set-up comes first because the components and the download are built over the site,
    // the api and the services it prepares. An ASSERT that fails in here ends the set-up, and
    // googletest then skips the test body.
    void SetUp() override
    {
        CommentsSite::SetUp();
        ASSERT_TRUE(downloads.isValid());
        // keep() takes over the component and returns a plain reference. The pointer stored here
        // stays good until TearDown closes the component, which happens before the fixture's own
        // members are destroyed.
        bloc = &keep(makeBloc<CommentsBloc>(services()));
        download.emplace(*api, dialogs, opener, downloads.path());
        roles = &keep(makeBloc<VisibilityBloc>(*api));
        mentions = &keep(makeBloc<AssigneeBloc>(*api, clock));
        // The components are passed as getters, not as objects. Every adapter made from this one
        // screen therefore reaches the same three components, which the tests with two lists
        // depend on.
        screen.emplace(CommentsScreenServices{[this]() -> CommentsBloc & { return *bloc; },
                                              [this]() -> VisibilityBloc & { return *roles; },
                                              [this]() -> AssigneeBloc & { return *mentions; }, navigator, dialogs, toasts,
                                              analytics, *download, [this] { return jira->baseUrl().toString(); },
                                              [] { return HeaderMap(); },
                                              [](const QString &, const QString &english) { return english; },
                                              [this](const QDateTime &moment) {
                                                  // The age is the manual clock's time minus the
                                                  // comment's time, both in milliseconds since the
                                                  // epoch, so a row's wording changes with the test's
                                                  // clock and not with the time of day.
                                                  return relativeTimePhrase(clock.nowMs() - moment.toMSecsSinceEpoch());
                                              },
                                              [this] { return cloud(); }});
    }

    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    RecordingFileOpener opener;
    // The folder is removed with everything in it when the fixture is destroyed, so downloaded
    // files do not outlast the test.
    QTemporaryDir downloads;
    // Optional because it can't be built with the fixture: it needs the api, and SetUp fills it
    // once that is there. The same goes for the screen's services below, which refer to this
    // download.
    std::optional<AttachmentDownload> download;
    std::optional<CommentsScreenServices> screen;
    // These three own nothing. Their owners are the closures that keep() stores in the base
    // fixture.
    CommentsBloc *bloc = nullptr;
    AssigneeBloc *mentions = nullptr;
    VisibilityBloc *roles = nullptr;
};

TEST_P(CommentsListAdapterTest, ShowsItsOwnIssuesRowsOnly)
{
    // The comment's time is read from the seed, so the expected age and date follow the seed if it
    // changes.
    QDateTime created;
    for (const boost::json::value &stored : jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").at("comment").at("comments").as_array()) {
        if (stored.at("id") == "10100")
            created = comment_rows::parseCreated(QString::fromStdString(std::string(stored.at("created").as_string())));
    }
    // Stays invalid when the seed has no comment 10100, and the test stops here instead of setting
    // the clock from a meaningless time.
    ASSERT_TRUE(created.isValid());
    // Set before the list exists, so its rows are worded with this time: 5 * 60 * 1000 = 300000 ms
    // after the comment, which reads "5 minutes ago".
    clock.setNowMs(created.toMSecsSinceEpoch() + 5 * 60 * 1000);
    CommentsListAdapter list(*screen);
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    const QVariantList rows = list.data().value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first().toMap().value(QStringLiteral("commentId")), QStringLiteral("10100")) << "oldest first";
    const QVariantMap oldest = rows.first().toMap();
    EXPECT_EQ(oldest.value(QStringLiteral("timeAgo")), QStringLiteral("5 minutes ago")) << "in words from the injected clock";
    // The expected date is formatted from UTC, so the check holds in whatever time zone the
    // machine runs.
    EXPECT_EQ(oldest.value(QStringLiteral("date")), created.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    EXPECT_EQ(list.siteIsCloud(), cloud());

    // Another list asking for its issue turns this one to loading, not to the other's rows.
    CommentsListAdapter other(*screen);
    // Both lists share one comments component, and its state now belongs to TRL-2. The first list
    // must recognise that the state is for another issue; otherwise it would show "Empty" here
    // too.
    other.setIssueKey(QStringLiteral("TRL-2"));
    ASSERT_TRUE(waitUntil([&] { return other.kind() == u"Empty"; }));
    EXPECT_EQ(list.kind(), QStringLiteral("Loading"));
}

// Beside the date a row names who may read it: a service desk's internal note in capitals,
// a restriction by the role's own name, in a service desk too.
TEST_P(CommentsListAdapterTest, ARowsLabelIsItsRestrictionOrItsInternalNoteInCapitals)
{
    // A reference into the site's own data. The changes below have to be made before the list asks
    // for its issue, because the answer is built from this seed.
    boost::json::array &stored = jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").at("comment").at("comments").as_array();
    ASSERT_EQ(stored.size(), 2u);
    // The internal mark is a property stored on the comment, while the restriction below is its
    // visibility. A row reports the two differently, so one comment is given each.
    stored[0].as_object()["properties"] = boost::json::array{{{"key", "sd.public.comment"}, {"value", {{"internal", true}}}}};
    stored[1].as_object()["visibility"] = {{"type", "role"}, {"value", "Developers"}};
    CommentsListAdapter list(*screen);
    // Set ahead of the issue key, so the project kind is already known when the rows are first
    // built.
    list.setProjectTypeKey(QStringLiteral("service_desk"));
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    // Rows are looked up by comment id, which keeps the checks below independent of the order in
    // which the list shows them.
    QMap<QString, QVariantMap> byId;
    for (const QVariant &row : list.data().value(QStringLiteral("rows")).toList())
        byId[row.toMap().value(QStringLiteral("commentId")).toString()] = row.toMap();
    const QString internalId = QString::fromStdString(std::string(stored[0].at("id").as_string()));
    const QString restrictedId = QString::fromStdString(std::string(stored[1].at("id").as_string()));
    EXPECT_EQ(byId[internalId].value(QStringLiteral("label")), QStringLiteral("INTERNAL"));
    // An internal note has a label but does not count as restricted. The flag stands for a role
    // restriction, as the second comment shows.
    EXPECT_FALSE(byId[internalId].value(QStringLiteral("isRestricted")).toBool());
    EXPECT_EQ(byId[restrictedId].value(QStringLiteral("label")), QStringLiteral("Developers"));
    EXPECT_TRUE(byId[restrictedId].value(QStringLiteral("isRestricted")).toBool());
}

// Covers the whole path of a copy: the rendered HTML comes from the site, the row keeps it, and
// the clipboard gets Markdown. The paragraph tags vanish, bold becomes a pair of asterisks on both
// sides, and the link keeps its text and address but loses its class.
TEST_P(CommentsListAdapterTest, OpeningIsLoggedAndCopyPutsTheCommentAsMarkdown)
{
    boost::json::object &comment =
        jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").at("comment").at("comments").as_array().front().as_object();
    comment["renderedBody"] = "<p>Run <b>make</b> in <a href=\"https://example.com\" class=\"external-link\">the repo</a></p>";
    CommentsListAdapter list(*screen);
    // Checked before an issue is set: creating the list is enough to log the opening, and it is
    // logged once.
    EXPECT_EQ(recorder.names(), QStringList({QStringLiteral("trelliq_comment_screen")}));
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    // Takes the row's index, not the comment's id. The comment changed above is the first in the
    // seed and the oldest is shown first, so it is row 0.
    list.copy(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Run **make** in [the repo](https://example.com)"));
}

// A tapped link to an attachment that cannot be fetched or opened says why, in the download's own words.
TEST_P(CommentsListAdapterTest, AnAttachmentLinkThatFailsSaysWhy)
{
    CommentsListAdapter list(*screen);
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    // The last argument names the comment whose row the link was tapped in.
    list.openLink(QStringLiteral("/secure/attachment/99999/gone.txt"), QStringLiteral("gone.txt"), QStringLiteral("10100"));
    ASSERT_TRUE(waitUntil([&] { return !toasts.text().isEmpty(); })) << "the tap shows nothing";
    // This fixture's account has no stored row, so no downloads folder can be made for it.
    EXPECT_EQ(toasts.text(), QStringLiteral("Cannot prepare the downloads folder"));
    EXPECT_TRUE(opener.opened.isEmpty());
}

// A tapped attachment link downloads while its own comment's row shows the progress, then
// opens the file and the row shows none.
TEST_P(CommentsListAdapterTest, AnAttachmentLinkShowsItsDownloadOnItsCommentThenOpensTheFile)
{
    // Gives the account a stored row, without which the download stops before any request, as the
    // failing case above shows.
    account->rowId = 1;
    // Calling first() on an empty list of keys is undefined, so an empty seed has to stop the test
    // here.
    ASSERT_FALSE(jira->seed()->attachmentContent.isEmpty());
    const QString attachment = jira->seed()->attachmentContent.keys().first();
    const QString path = QStringLiteral("/secure/attachment/") + attachment + QStringLiteral("/notes.txt");
    CommentsListAdapter list(*screen);
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    // Holding the answer keeps the download unfinished for as long as the checks need. Without the
    // hold it could be over before the row's progress is read.
    auto held = hold("GET", path);
    list.openLink(path, QStringLiteral("notes.txt"), QStringLiteral("10100"));
    // Once the site holds one answer, the request is known to have arrived, so the row is checked
    // during the download and not before it.
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    EXPECT_EQ(list.downloadingComment(), QStringLiteral("10100"));
    EXPECT_EQ(list.downloadProgress(), 0);
    held->release();
    // If the file is never opened, the toast's text is printed with the failure, since that is
    // where a download gives its reason.
    ASSERT_TRUE(waitUntil([&] { return opener.opened.size() == 1; })) << toasts.text().toStdString();
    // Read straight after the file was opened, with no further wait, so the row's progress must
    // already be cleared by then.
    EXPECT_TRUE(list.downloadingComment().isEmpty());
    EXPECT_TRUE(toasts.text().isEmpty());
}

// send() is given the comment twice, as markup and as plain text. Here the markup has visible
// characters, "{*} {*}", while the plain text is nothing but blanks, so a check of the markup
// alone would let it through. The refusal shows as a false result and an open dialog.
TEST_P(CommentsListAdapterTest, ABlankSendAsksForTextAndSendsNothing)
{
    CommentsListAdapter list(*screen);
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    // Formatting around blanks is still a blank comment.
    EXPECT_FALSE(list.send(QStringLiteral("{*} {*}\n"), QStringLiteral("  \n "), false, false));
    EXPECT_TRUE(dialogs.isOpen());
    dialogs.cancel();
    EXPECT_EQ(countOf("POST", QStringLiteral("/rest/api/2/issue/TRL-1/comment")), 0);
}

TEST_P(CommentsListAdapterTest, CancellingAnEditLeavesEditModeAndSendsNothing)
{
    CommentsListAdapter list(*screen);
    // Listens from before the first call, so the count covers both settings of the project kind:
    // the first one signals, the second does not.
    QSignalSpy options(&list, &CommentsListAdapter::optionsChanged);
    list.setProjectTypeKey(QStringLiteral("software"));
    list.setProjectTypeKey(QStringLiteral("software"));
    EXPECT_EQ(options.count(), 1) << "the same project kind again changes nothing";
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    // Reads the list afresh on each call and returns one flag per row in display order, so the
    // result shows both which row is being edited and that no other is.
    const auto editedRows = [&] {
        QList<bool> edited;
        for (const QVariant &row : list.data().value(QStringLiteral("rows")).toList())
            edited << row.toMap().value(QStringLiteral("isBeingEdited")).toBool();
        return edited;
    };
    list.edit(1);
    // Edit mode does not have to be there when edit() returns, so the test waits for it before
    // looking at the rows. Leaving it is awaited in the same way.
    ASSERT_TRUE(waitUntil([&] { return list.data().value(QStringLiteral("isEditMode")).toBool(); }));
    EXPECT_EQ(editedRows(), QList<bool>({false, true}));
    list.cancelEdit();
    ASSERT_TRUE(waitUntil([&] { return !list.data().value(QStringLiteral("isEditMode")).toBool(); }));
    EXPECT_EQ(editedRows(), QList<bool>({false, false})) << "the row left edit mode with the list";
    // The id is taken from row 1, the row that was edited, since a saved edit would have been a
    // PUT to that comment's own path.
    const QString commentId =
        list.data().value(QStringLiteral("rows")).toList().at(1).toMap().value(QStringLiteral("commentId")).toString();
    EXPECT_EQ(countOf("PUT", QStringLiteral("/rest/api/2/issue/TRL-1/comment/") + commentId), 0);
}

// An edit starts from the comment's own restriction and sends the one its page gives back:
// the restriction kept, another role picked, or "All Users" for none.
TEST_P(CommentsListAdapterTest, AnEditStartsFromTheCommentsRestrictionAndSendsThePagesVisibility)
{
    // The last stored comment is row 1 of the list. Row 0 is left without a restriction, so the
    // two edits below start from different values.
    jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").at("comment").at("comments").as_array().back().as_object()["visibility"] =
        {{"type", "role"}, {"value", "Developers"}};
    CommentsListAdapter list(*screen);
    list.setProjectTypeKey(QStringLiteral("software"));
    list.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    // A copy taken before the edits. The helper below finds comment ids in it by row number even
    // after the list has been read again.
    const QVariantList rows = list.data().value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 2);

    // Edits the row and saves it with the page's visibility; the body Jira received.
    const auto editAndSave = [&](int row, const QString &visibility, QString &startedWith) -> boost::json::object {
        list.edit(row);
        EXPECT_TRUE(waitUntil([&] { return list.data().value(QStringLiteral("isEditMode")).toBool(); }));
        // Handed back through a parameter because the return value is already used for the
        // request's body. It must be read before saving, as edit mode is over afterwards.
        startedWith = list.data().value(QStringLiteral("editVisibility")).toString();
        const QString path =
            QStringLiteral("/rest/api/2/issue/TRL-1/comment/") + rows.at(row).toMap().value(QStringLiteral("commentId")).toString();
        // Counted just before the save, so the wait below is satisfied by the save's own request
        // and not by an earlier one to the same comment.
        const qsizetype before = jira->requestsTo(path).size();
        list.saveEdit(QStringLiteral("Changed"), QStringLiteral("Changed"), visibility, false, false);
        EXPECT_TRUE(waitUntil([&] { return jira->requestsTo(path).size() == before + 1; })) << path.toStdString();
        // Edit mode ends with the list read again after the change.
        EXPECT_TRUE(waitUntil([&] { return list.kind() == u"Loaded" && !list.data().value(QStringLiteral("isEditMode")).toBool(); }));
        // The failed checks above are EXPECTs, which do not leave the lambda, so the count is
        // tested again here. Without that, last() could be called on an empty list. An empty
        // object is returned instead.
        return jira->requestsTo(path).size() == before + 1
            ? boost::json::parse(jira->requestsTo(path).last().body.toStdString()).as_object()
            : boost::json::object();
    };
    QString startedWith;
    const boost::json::object restricted = editAndSave(1, QStringLiteral("Administrators"), startedWith);
    EXPECT_EQ(startedWith, QStringLiteral("Developers"));
    // The page's choice replaces the comment's own restriction: the edit starts from "Developers"
    // and Jira receives "Administrators".
    EXPECT_EQ(restricted.at("visibility"), (boost::json::object{{"type", "role"}, {"value", "Administrators"}}));
    const boost::json::object open = editAndSave(0, QStringLiteral("All Users"), startedWith);
    EXPECT_EQ(startedWith, QString());
    // "All Users" is a choice on the page and not a role, so it must not reach Jira as a name: the
    // field is left out altogether.
    EXPECT_FALSE(open.contains("visibility")) << boost::json::serialize(open);
}

TEST_P(CommentsListAdapterTest, AListClosedWhileItWaitsTouchesNothing)
{
    // Gone while its load is held by the site.
    auto held = hold("GET", QStringLiteral("/rest/api/2/issue/TRL-1/comment"));
    {
        CommentsListAdapter list(*screen);
        list.setIssueKey(QStringLiteral("TRL-1"));
        // The load has reached the site before the block ends, so the list is destroyed with its
        // answer still outstanding.
        ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    }
    held->release();
    // The component outlives the list and still takes in the answer. Its state is checked directly
    // because there is no adapter left to ask.
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CommentsLoaded>(bloc->state()); }));

    // Gone while its delete dialog is open: the confirmation deletes nothing.
    {
        CommentsListAdapter list(*screen);
        list.setIssueKey(QStringLiteral("TRL-1"));
        ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
        // This opens the dialog; the deletion itself waits for the confirmation, which comes after
        // the list is gone.
        list.remove(0);
        ASSERT_TRUE(dialogs.isOpen());
    }
    dialogs.submit();
    // Lets whatever the confirmation queued run before the requests are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(countOf("DELETE", QStringLiteral("/rest/api/2/issue/TRL-1/comment/10100")), 0);
}

// Gone while Jira holds its comment: the comment is still taken and the issue's other list
// shows it, but that list's composer, a draft of its own, is not cleared; only its own send
// clears it.
TEST_P(CommentsListAdapterTest, AListClosedWhileJiraHoldsItsCommentTouchesNothing)
{
    const QString path = QStringLiteral("/rest/api/2/issue/TRL-1/comment");
    CommentsListAdapter other(*screen);
    other.setIssueKey(QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] { return other.kind() == u"Loaded"; }));
    // Gives -1 while the list is not loaded, so a reload in progress can't be mistaken for a row
    // count in the waits below.
    const auto rows = [&] { return other.kind() == u"Loaded" ? other.data().value(QStringLiteral("rows")).toList().size() : -1; };
    ASSERT_EQ(rows(), 2);
    QSignalSpy othersCleared(&other, &CommentsListAdapter::added);
    // The hold applies to one answer by default. The late comment uses it up, and the other list's
    // send further down is answered at once.
    auto held = hold("POST", path);
    {
        CommentsListAdapter list(*screen);
        list.setIssueKey(QStringLiteral("TRL-1"));
        ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
        ASSERT_TRUE(list.send(QStringLiteral("Sent late"), QStringLiteral("Sent late"), false, false));
        // The comment has reached Jira before the sending list is destroyed, which is why it must
        // still appear in the other list.
        ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    }
    held->release();
    ASSERT_TRUE(waitUntil([&] { return rows() == 3; }));
    EXPECT_EQ(countOf("POST", path), 1);
    // The two original rows became three, so the other list did follow the change, yet it gave no
    // signal that its own comment was added.
    EXPECT_EQ(othersCleared.count(), 0);

    ASSERT_TRUE(other.send(QStringLiteral("Mine"), QStringLiteral("Mine"), false, false));
    // After its own send the signal comes exactly once and the rows go from 3 to 4.
    ASSERT_TRUE(waitUntil([&] { return othersCleared.count() == 1 && rows() == 4; }));
}

// Value-parameterized tests need an instantiation to run. The parameter decides what cloud()
// answers in the tests above.
TRELLIQ_BOTH_DEPLOYMENTS(CommentsListAdapterTest);

// The padlock's list over the app-wide roles component, on the same services.
class VisibilityAdapterTest : public CommentsListAdapterTest
{
};

TEST_P(VisibilityAdapterTest, AsksOnlyWithAnIssueAndShowsEachStateOfTheRoles)
{
    // This is the path of the roles request and hides the fixture's component of the same name
    // inside the test.
    const QString roles = QStringLiteral("/rest/projectconfig/latest/roles/TRL");
    VisibilityAdapter list(*screen, QString());
    EXPECT_EQ(list.failedText(), QStringLiteral("Error Loading Data"));
    list.load(); // no issue yet: nothing to ask for
    EXPECT_EQ(list.kind(), QStringLiteral("Initial"));

    list.setIssueKey(QStringLiteral("TRL-1"));
    // Keeps the first real load unanswered until the "Loading" state has been seen.
    auto held = hold("GET", roles);
    list.load();
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loading"; }));
    held->release();
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Loaded"; }));
    const QVariantList entries = list.data().value(QStringLiteral("entries")).toList();
    ASSERT_FALSE(entries.isEmpty());
    // The entry for no restriction stands ahead of the project's roles.
    EXPECT_EQ(entries.first().toMap().value(QStringLiteral("text")), QStringLiteral("All Users"));
    // Matches by the start of the path, without a project key, so a request made for an empty
    // project would be counted as well.
    const auto projectRoles = [](const fake_jira::RecordedRequest &request) {
        return request.path.startsWith(u"/rest/projectconfig/latest/roles");
    };
    // A load without an issue that did send a request would make this 2.
    EXPECT_EQ(std::count_if(jira->requests().begin(), jira->requests().end(), projectRoles), 1)
        << "the open without an issue asked for nothing";

    // Added after the successful load, so it meets the next one. That the list then fails also
    // shows that opening it again asks the site again and does not reuse the roles it has.
    jira->addFault("GET", roles, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))));
    list.load();
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"Failed"; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(VisibilityAdapterTest);

} // namespace
