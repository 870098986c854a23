/*
 * Runs the list screen's view model, and the panes that show an issue beside it, against a fake
 * Jira site as both Cloud and Data Center. open() builds the services, the view model and, if
 * asked, the panes, starts them and waits until the first load has ended. Tests then call the
 * methods a page would call, and read the outcome from the card rows, the end pane, the navigator
 * and the searches the site recorded. The query, the embedding and the project are fixture members
 * read by open(), so a test sets them before it. Delays are driven by the manual clock, so no
 * typing pause takes real time. The plain tests at the end check the sort sheet, the scroll rules
 * and the card rows without a site.
 */
#include "issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "app/localization/app_localization_delegate.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/issue.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issues_list_screen/bottom_sheets/fields_sheet.h"
#include "screens/issues_list_screen/bottom_sheets/sorters_sheet.h"
#include "screens/issues_list_screen/issues/issues_bloc.h"
#include "screens/issues_list_screen/view/issue_card.h"
#include "screens/issues_list_screen/view/issue_cards_model.h"
#include "screens/issues_list_screen/view/issue_list_and_details_adapter.h"
#include "screens/issues_list_screen/view/issue_list_screen_adapter.h"
#include "screens/issues_list_screen/view/issue_list_screen_services.h"
#include "screens/issues_list_screen/view/list_position.h"

#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"
#include "support/recording_share_service.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSignalSpy>

#include <boost/json.hpp>

#include <stdexcept>

using testing_support::await;
using testing_support::waitUntil;

namespace {

// The list screen's view model over its own component against the fake Jira,
// with time from a manual clock.
class IssueListScreenAdapterTest : public IssueListSite
{
protected:
    // The base set-up comes first because the site has to be there before its address can go into
    // the user.
    void SetUp() override
    {
        IssueListSite::SetUp();
        User me;
        me.baseUrl = jira->baseUrl().toString();
        me.username = QStringLiteral("demo");
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        me.isCloud = cloud();
        user = me;
        // A wide window: a tapped card is only selected, nothing is pushed.
        navigator.setWindowSize({1000, 800});
    }

    // The view model was handed a bare pointer to the panes, so it has to go before them. Both go
    // here, while the services, the clock and the site they were built on still exist.
    void TearDown() override
    {
        adapter.reset();
        panes.reset();
    }

    /// The list alone, or with `twoPanes` the list pane of the list-and-details screen.
    IssueListScreenAdapter &open(int issues = 300, const QString &title = {}, bool twoPanes = false)
    {
        // 300 stands for the issues the site already has: open() leaves the store alone, while
        // open(45) or open(120) fills it anew with that many.
        if (issues != 300)
            reseed(issues);
        // The site's HTTP service is made anew with each seed.
        services.emplace(IssueListScreenServices{IssuesServices{*api, preferences, [this] { return user; }},
                                                 []() -> IssuesBloc & { throw std::logic_error("these lists have their own"); }, clock, navigator,
                                                 toasts, analytics, share,
                                                 [this](const QString &key, const QString &english) {
                                                     // Texts are looked up in the real English texts,
                                                     // which is how the title key "assignedToMe" comes
                                                     // out as "Assigned To Me" in the title test.
                                                     return englishTexts.text(key, english);
                                                 }});
        adapter = std::make_unique<IssueListScreenAdapter>(*services);
        // The inputs go in as properties, the way a QML page hands them over, and before start(),
        // whose first load depends on them.
        adapter->setProperty("jql", listJql);
        adapter->setProperty("title", title);
        adapter->setProperty("isEmbedded", embedded);
        adapter->setProperty("projectId", projectId);
        if (twoPanes) {
            panes = std::make_unique<IssueListAndDetailsAdapter>(*services);
            // Emptied and connected before start(), so the notices of the first load are recorded
            // too; the test of the empty list expects exactly one of them.
            toldPanes.clear();
            QObject::connect(panes.get(), &IssueListAndDetailsAdapter::selectionChanged, panes.get(),
                             [this] { toldPanes << panes->endPane(); });
            adapter->setProperty("panes", QVariant::fromValue(panes.get()));
        }
        adapter->start();
        // A failed load ends the wait as well, because some tests want one. A timeout only marks
        // the test as failed and the view model is still returned, so tests that need a loaded
        // list check its rows or state themselves.
        EXPECT_TRUE(waitUntil([&] {
            return adapter->kind() == QStringLiteral("IssuesLoaded") || adapter->kind() == QStringLiteral("IssuesError");
        }));
        return *adapter;
    }

    /// Lets queued events and answers already in run.
    static void settle()
    {
        // Several passes, since an event handled in one may queue the next. This waits for nothing
        // in particular, so it fits before a check that something did not happen; for something
        // that should happen use waitUntil.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // Needs at least one recorded search, and one whose body has a "jql" entry: there is no
    // fallback for either.
    QString lastJql() const
    {
        const boost::json::value body = bodyOf(searches().last());
        return QString::fromStdString(std::string(body.at("jql").as_string()));
    }

    // The services ask for the user through lambdas that read this member at the time of the call,
    // so a change made after open() is seen by them.
    std::optional<User> user;
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    // Built from the store and the clock, so it has to stay declared after both.
    SharedPreferenceWrapper preferences{keyValues, clock, {[this] { return user; }, {}, {}}};
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    AnalyticsManager analytics;
    RecordingShareService share;
    /// The app's English texts, as a signed-in app has them.
    AppLocalization englishTexts = AppLocalizationDelegate().load(QStringLiteral("en"));
    // Optional because it refers to the site's HTTP service, which exists only after SetUp and is
    // replaced when the site is seeded again.
    std::optional<IssueListScreenServices> services;
    // Ordering alone, without a condition, so the list covers all the seeded issues unless a test
    // sets a narrower query before open().
    QString listJql = QStringLiteral("ORDER BY key");
    /// Inside a project screen, as a service desk's list sits.
    bool embedded = false;
    QString projectId;
    // Null unless open() was called with twoPanes; the view model only borrows it.
    std::unique_ptr<IssueListAndDetailsAdapter> panes;
    /// The end pane each time the view was told the selection changed.
    QStringList toldPanes;
    // Declared last so that it is destroyed first, ahead of the panes and services it uses.
    std::unique_ptr<IssueListScreenAdapter> adapter;
};

// The second key comes 300 ms after the first and restarts the wait. At 799 ms, which is 499 after
// the last key, nothing may have been sent, though a wait counted from the first key would have
// ended at 500. One more millisecond sends the search.
TEST_P(IssueListScreenAdapterTest, TypingSettlesIntoOneSearchHalfASecondAfterTheLastKey)
{
    IssueListScreenAdapter &list = open();
    const qsizetype before = searches().size();
    list.searchChanged(QStringLiteral("ab"));
    clock.advanceMs(300);
    list.searchChanged(QStringLiteral("abc "));
    clock.advanceMs(499);
    settle();
    EXPECT_EQ(searches().size(), before) << "nothing is sent before the text settles";
    clock.advanceMs(1);
    // The count is checked along with the state because the list is still loaded from before; the
    // state alone would be true at once.
    ASSERT_TRUE(waitUntil([&] { return searches().size() > before && list.kind() == QStringLiteral("IssuesLoaded"); }));
    // One search: a text that is no issue key may be tried as a key first, then as text.
    for (qsizetype i = before; i < searches().size(); ++i) {
        const QString jql = QString::fromStdString(std::string(bodyOf(searches().at(i)).at("jql").as_string()));
        EXPECT_TRUE(jql.contains(QStringLiteral("abc"))) << jql.toStdString();
    }

    // Blanks clear the search instead of searching for them.
    const qsizetype searched = searches().size();
    list.searchChanged(QStringLiteral("   "));
    clock.advanceMs(IssueListScreenAdapter::kSearchDebounceMs);
    ASSERT_TRUE(waitUntil([&] { return searches().size() > searched && list.kind() == QStringLiteral("IssuesLoaded"); }));
    EXPECT_FALSE(lastJql().contains(QStringLiteral("abc"))) << lastJql().toStdString();
    // "~" is the JQL operator for text matching, so its absence shows that no text condition at
    // all is left in the query, not merely that the old word is gone.
    EXPECT_FALSE(lastJql().contains(QStringLiteral("~"))) << lastJql().toStdString();
}

// The view reports a row counted from 0 and the text counts from 1, so row 9 reads "10 of 120". A
// row past the end is capped: 300 reads "120 of 120". The button for going to the top shows from
// row 11 on. On Cloud the counter, its text and the button all stay away.
TEST_P(IssueListScreenAdapterTest, TheCounterFollowsTheLastVisibleItemOnDataCenterOnly)
{
    IssueListScreenAdapter &list = open(120);
    struct Case
    {
        int lastVisible;
        bool scrollToTop;
        const char *text;
    };
    // The rows run in this order on one list. The last one returns to row 0 after the button was
    // shown, which proves that it hides again.
    const Case cases[] = {
        {9, false, "10 of 120"}, {10, false, "11 of 120"}, {11, true, "12 of 120"}, {300, true, "120 of 120"},
        {0, false, "1 of 120"},
    };
    for (const Case &c : cases) {
        list.lastVisibleChanged(c.lastVisible);
        EXPECT_EQ(list.showCounter(), !cloud()) << c.lastVisible;
        EXPECT_EQ(list.showScrollToTop(), !cloud() && c.scrollToTop) << c.lastVisible;
        EXPECT_EQ(list.counterText(), cloud() ? QString() : QString::fromLatin1(c.text)) << c.lastVisible;
    }
}

TEST_P(IssueListScreenAdapterTest, SelectingAnIssueChangesItsCardInPlace)
{
    IssueListScreenAdapter &list = open();
    IssueCardsModel &cards = *list.cards();
    ASSERT_EQ(cards.rowCount(), 21) << "a page of 20 and the loading row";
    // The spies start after the first load, so they count only what the selection does to the
    // model.
    QSignalSpy resets(&cards, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&cards, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&cards, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&cards, &QAbstractItemModel::dataChanged);
    const auto highlighted = [&](int row) {
        return cards.data(cards.index(row), IssueCardsModel::CardRole).toMap().value(QStringLiteral("highlighted")).toBool();
    };
    // No panes were handed to this list, so the tap both highlights the card and pushes the
    // details page, wide window or not.
    list.openIssue(3);
    ASSERT_TRUE(waitUntil([&] { return highlighted(3); }));
    EXPECT_FALSE(highlighted(0));
    // A reset, or a row taken out and put back, would make the view lose its place, so none of the
    // three signals may come. The highlight has to travel through dataChanged alone.
    EXPECT_EQ(resets.size() + removed.size() + inserted.size(), 0) << "the view keeps its rows and its scroll position";
    EXPECT_GE(changed.size(), 1);
    ASSERT_EQ(navigator.currentName(), issueDetailsScreen) << "the issue opens on a page of its own";
    const auto opened = navigator.entries().last().arguments.value(QStringLiteral("issue")).value<model::IssuePtr>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->key.value_or(QString()),
              cards.data(cards.index(3), IssueCardsModel::CardRole).toMap().value(QStringLiteral("key")).toString());
}

// The details page pushed from a card chose to delete its issue: the list deletes it on the site
// and its card goes.
TEST_P(IssueListScreenAdapterTest, ADeleteChosenOnTheDetailsPageReachesTheSiteAndTheList)
{
    // Puts a page at the bottom of the stack, so that the pop further down takes off the details
    // page and leaves something beneath it.
    navigator.reset(QStringLiteral("home"));
    IssueListScreenAdapter &list = open();
    const QString key = list.cards()->data(list.cards()->index(2), IssueCardsModel::CardRole).toMap().value(QStringLiteral("key")).toString();
    ASSERT_FALSE(key.isEmpty());
    list.openIssue(2);
    ASSERT_EQ(navigator.currentName(), issueDetailsScreen);
    ASSERT_EQ(navigator.entries().last().arguments.value(QStringLiteral("issueKey")).toString(), key);
    // Reads the keys afresh from the model at each call. The loading row is read along with the
    // cards, which does not matter as the list is only searched for one real key.
    const auto keys = [&] {
        QStringList shown;
        for (int row = 0; row < list.cards()->rowCount(); ++row)
            shown << list.cards()->data(list.cards()->index(row), IssueCardsModel::CardRole).toMap().value(QStringLiteral("key")).toString();
        return shown;
    };
    ASSERT_TRUE(keys().contains(key));
    // The details page does not delete anything itself: it closes with this result, and the list
    // that pushed it acts on it.
    navigator.pop(QVariantMap{{QStringLiteral("deleteIssue"), true}});
    ASSERT_TRUE(waitUntil([&] { return !keys().contains(key); }));
    const auto sent = jira->requestsTo(QStringLiteral("/rest/api/2/issue/") + key);
    // The card going is not enough proof, since the list could drop it on its own. The recorded
    // request and the site's store show that the issue was really deleted there.
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().method, "DELETE");
    EXPECT_EQ(jira->seed()->issue(key), nullptr);
}

// A pull to refresh reads the list again as it stands: the typed search stays in its query.
// The bar shows the title's text, a plain title as given and none without one; the first
// load of a list without a title still asks under "assignedToMe".
TEST_P(IssueListScreenAdapterTest, TheTitleIsItsTextAsGivenOrNone)
{
    // One title that is a text key, one that is no key and so stays as it is, and a null one that
    // must not turn into some default text.
    const struct
    {
        QString given;
        QString shown;
    } cases[] = {
        {QStringLiteral("assignedToMe"), QStringLiteral("Assigned To Me")},
        {QStringLiteral("Sprint 4"), QStringLiteral("Sprint 4")},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        IssueListScreenAdapter &list = open(300, c.given);
        EXPECT_EQ(list.property("data").toMap().value(QStringLiteral("title")).toString(), c.shown);
    }
}

TEST_P(IssueListScreenAdapterTest, APullToRefreshKeepsTheSearch)
{
    IssueListScreenAdapter &list = open();
    qsizetype before = searches().size();
    list.searchChanged(QStringLiteral("printer"));
    clock.advanceMs(IssueListScreenAdapter::kSearchDebounceMs);
    ASSERT_TRUE(waitUntil([&] { return searches().size() > before && list.kind() == QStringLiteral("IssuesLoaded"); }));
    const QString searched = lastJql();
    ASSERT_TRUE(searched.contains(QStringLiteral("printer"))) << searched.toStdString();

    before = searches().size();
    list.refresh();
    ASSERT_TRUE(waitUntil([&] { return searches().size() > before && list.kind() == QStringLiteral("IssuesLoaded"); }));
    // The whole query is compared, so a refresh that kept the word but changed the order or
    // another condition would fail too.
    EXPECT_EQ(lastJql(), searched);
}

TEST_P(IssueListScreenAdapterTest, TheDetailsPaneShowsTheSelectedIssueAndTheListTakesItsChanges)
{
    IssueListScreenAdapter &list = open(300, {}, true);
    const auto keyAt = [&](int row) {
        return list.cards()->data(list.cards()->index(row), IssueCardsModel::CardRole).toMap().value(QStringLiteral("key"));
    };
    // No wait is needed: the list selects its first issue as part of the load that open() already
    // waited for.
    EXPECT_EQ(panes->endPane(), QStringLiteral("details"));
    EXPECT_EQ(panes->detailsKey(), keyAt(0).toString()) << "a new list selects its first issue";

    // Created after the first selection, so it counts only the change from row 0 to row 3. That
    // change is two signals: the key is emptied, which removes the old pane, and then set to the
    // new key.
    QSignalSpy rebuilt(panes.get(), &IssueListAndDetailsAdapter::detailsKeyChanged);
    list.openIssue(3);
    ASSERT_TRUE(waitUntil([&] { return panes->detailsKey() == keyAt(3).toString(); }));
    EXPECT_NE(navigator.currentName(), issueDetailsScreen) << "beside the list, no page is pushed";
    EXPECT_EQ(rebuilt.size(), 2) << "the old pane goes before the new one comes";

    // An issue the details pane changed shows on its card.
    auto changed = std::make_shared<model::Issue>(*panes->selectedIssue().value<model::IssuePtr>());
    // Copying the issue copies only the shared pointer to its fields. Without a copy of the fields
    // as well, the new summary would be written straight into the issue the list holds, and the
    // card could show it without detailsChanged doing anything.
    changed->fields = std::make_shared<model::Fields>(*changed->fields);
    changed->fields->summary = QStringLiteral("Changed beside the list");
    panes->detailsChanged(QVariant::fromValue(model::IssuePtr(changed)));
    ASSERT_TRUE(waitUntil([&] {
        return list.cards()->data(list.cards()->index(3), IssueCardsModel::CardRole).toMap().value(QStringLiteral("summary"))
            == QStringLiteral("Changed beside the list");
    }));
}

// Files shared into the app go with the pane of an issue the person taps, once, as a page
// pushed from a phone's list takes them; an issue the list selects by itself gets none.
TEST_P(IssueListScreenAdapterTest, SharedFilesGoOnceToTheDetailsPaneOfATappedIssue)
{
    IssueListScreenAdapter &list = open(300, {}, true);
    const auto keyAt = [&](int row) {
        return list.cards()->data(list.cards()->index(row), IssueCardsModel::CardRole).toMap().value(QStringLiteral("key")).toString();
    };
    const QStringList files{QStringLiteral("/share/photo.png"), QStringLiteral("/share/notes.pdf")};
    // Set only now, when the list has already selected its first issue, so the next check covers
    // files that arrive while an issue is on show.
    panes->setProperty("sharedFiles", files);
    ASSERT_EQ(panes->detailsKey(), keyAt(0));
    EXPECT_TRUE(panes->detailsSharedFiles().isEmpty()) << "the first issue was shown by the list, not tapped";

    list.openIssue(3);
    ASSERT_TRUE(waitUntil([&] { return panes->detailsKey() == keyAt(3); }));
    EXPECT_EQ(panes->detailsSharedFiles(), files);
    EXPECT_NE(navigator.currentName(), issueDetailsScreen);

    // A tap on the issue shown builds its pane again, with the files: the old pane goes first.
    QSignalSpy rebuilt(panes.get(), &IssueListAndDetailsAdapter::detailsKeyChanged);
    QStringList keys;
    // The spy counts the signals but cannot tell what the key was at each one, so this connection
    // notes it at that moment. An empty key between the two equal ones is what makes the view
    // build the pane again.
    const QMetaObject::Connection told = QObject::connect(panes.get(), &IssueListAndDetailsAdapter::detailsKeyChanged,
                                                          [&] { keys << panes->detailsKey(); });
    list.openIssue(3);
    // The lambda refers to local variables and is meant for this one tap; the later selections
    // must not add to the list.
    QObject::disconnect(told);
    EXPECT_EQ(rebuilt.size(), 2);
    EXPECT_EQ(keys, (QStringList{QString(), keyAt(3)}));
    EXPECT_EQ(panes->detailsSharedFiles(), files);

    // An issue tapped while nothing is shared, deleted beside the list: the list shows the tapped
    // issue before it again by itself, and the files, handed once, do not come with it.
    const QString handed = keyAt(3);
    // Taken away for this tap, so that row 2 is opened with nothing to hand over. The files return
    // just before the deletion, when the list, not the person, chooses the next issue.
    panes->setProperty("sharedFiles", QStringList{});
    list.openIssue(2);
    ASSERT_TRUE(waitUntil([&] { return panes->detailsKey() == keyAt(2); }));
    panes->setProperty("sharedFiles", files);
    panes->deleteIssue(panes->selectedIssue());
    ASSERT_TRUE(waitUntil([&] { return panes->detailsKey() == handed; }));
    EXPECT_TRUE(panes->detailsSharedFiles().isEmpty());
    // With the issue of row 2 deleted, the one that was in row 3 has moved up to row 2 and is
    // already on show. The tap therefore leaves the key the same in the end, which is why the wait
    // is for the files and not for the key.
    list.openIssue(2);
    ASSERT_TRUE(waitUntil([&] { return panes->detailsSharedFiles() == files; }));

    // Deleted beside the list, the next issue shows by itself: without them.
    const QString next = keyAt(3);
    panes->deleteIssue(panes->selectedIssue());
    ASSERT_TRUE(waitUntil([&] { return panes->detailsKey() == next; }));
    EXPECT_TRUE(panes->detailsSharedFiles().isEmpty());

    // With nothing shared a tap on the issue shown leaves its pane as it is.
    panes->setProperty("sharedFiles", QStringList{});
    // Row 2 is again the issue on show, as the one behind it moved up after the second deletion.
    // The spy is emptied so that only this last tap counts.
    rebuilt.clear();
    list.openIssue(2);
    settle();
    EXPECT_EQ(rebuilt.size(), 0);
    EXPECT_TRUE(panes->detailsSharedFiles().isEmpty());
}

// The list reads an issue again (after a change made from its card): the details pane beside
// it takes the fresh copy when it is the selected issue, and only then.
TEST_P(IssueListScreenAdapterTest, TheListsFreshCopyOfTheSelectedIssueGoesToTheDetailsPane)
{
    IssueListScreenAdapter &list = open(300, {}, true);
    const auto issueAt = [&](int row) {
        // Gives a null pointer while the list is loading or failed, and for a row past the end, so
        // that callers can assert on it. A negative row is not caught.
        const auto *shown = std::get_if<IssuesLoaded>(&panes->issues().state());
        return shown && row < shown->issues.size() ? shown->issues[row] : model::IssuePtr();
    };
    // Collects the keys of the copies announced to the pane, in order, so that one list shows both
    // how many came and for which issue.
    QStringList told;
    QObject::connect(panes.get(), &IssueListAndDetailsAdapter::selectedIssueRefreshed, panes.get(),
                     [&](const QVariant &issue) { told << issue.value<model::IssuePtr>()->key.value_or(QString()); });
    list.openIssue(3);
    const model::IssuePtr selected = issueAt(3);
    ASSERT_TRUE(selected);
    ASSERT_TRUE(waitUntil([&] { return panes->detailsKey() == selected->key; }));
    settle();
    EXPECT_EQ(told, QStringList()) << "a selection is no fresh copy";

    // Each read is one search of its key; its end comes with that answer.
    const auto readAgain = [&](const model::IssuePtr &issue) {
        const qsizetype before = searches().size();
        // The event is added to the panes' own bloc, the state holder behind the list, just as a
        // change made from a card would ask for the reading.
        panes->issues().add(EditIssue{issue});
        ASSERT_TRUE(waitUntil([&] { return searches().size() == before + 1; }));
        ASSERT_TRUE(waitUntil([&] {
            const auto *shown = std::get_if<IssuesLoaded>(&panes->issues().state());
            // The search count rises when the request arrives, before its answer is used. Only
            // once updatingIssue is clear has the list taken the answer, and a notice to the pane
            // could have followed.
            return shown && !shown->updatingIssue;
        }));
        settle();
    };
    // The other issue is read first while nothing has been told yet. A notice sent for it by
    // mistake shows here, and would also spoil the exact comparison after the second reading.
    ASSERT_NO_FATAL_FAILURE(readAgain(issueAt(1)));
    EXPECT_EQ(told, QStringList()) << "another issue read again leaves the pane alone";
    ASSERT_NO_FATAL_FAILURE(readAgain(selected));
    EXPECT_EQ(told, QStringList{selected->key.value_or(QString())});
    EXPECT_EQ(panes->detailsKey(), selected->key) << "the pane takes the copy without being built again";
}

TEST_P(IssueListScreenAdapterTest, TheDetailsPaneIsEmptyForAnEmptyListAndAPlaceholderForAFailedOne)
{
    // Words no seeded issue has, so the load succeeds with no rows at all, which is a different
    // state from the failed load further down.
    listJql = QStringLiteral("summary ~ \"nothing has these words\"");
    open(300, {}, true);
    ASSERT_EQ(adapter->cards()->rowCount(), 0);
    EXPECT_EQ(panes->endPane(), QStringLiteral("empty"));
    EXPECT_EQ(panes->detailsKey(), QString());
    EXPECT_EQ(toldPanes, QStringList{QStringLiteral("empty")}) << "the view is told once, when the pane empties";

    // The first pair is removed in the same order as in TearDown, before the fault is set up, so
    // that only the second list meets the failing search.
    adapter.reset();
    panes.reset();
    // The two deployments search at different addresses, and a fault set on the wrong one would
    // never be met.
    jira->addFault("POST", cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, "busy")));
    open(300, {}, true);
    EXPECT_EQ(adapter->kind(), QStringLiteral("IssuesError"));
    // A failed list says nothing about whether there are issues, so the pane keeps its placeholder
    // instead of claiming to be empty.
    EXPECT_EQ(panes->endPane(), QStringLiteral("loading"));
    EXPECT_EQ(panes->detailsKey(), QString());
}

TEST_P(IssueListScreenAdapterTest, ASearchThatFindsNothingEmptiesTheDetailsPane)
{
    IssueListScreenAdapter &list = open(300, {}, true);
    ASSERT_EQ(panes->endPane(), QStringLiteral("details"));
    ASSERT_FALSE(panes->detailsKey().isEmpty());
    // Forgets what was told during the first load, so that the last entry checked below has to
    // come from the search.
    toldPanes.clear();
    list.searchChanged(QStringLiteral("nothing has these words"));
    clock.advanceMs(IssueListScreenAdapter::kSearchDebounceMs);
    // The old list had rows, so the row count keeps this wait from ending on it. Zero also means
    // that no loading row is left.
    ASSERT_TRUE(waitUntil([&] { return list.kind() == QStringLiteral("IssuesLoaded") && list.cards()->rowCount() == 0; }));
    EXPECT_EQ(panes->endPane(), QStringLiteral("empty"));
    EXPECT_EQ(panes->detailsKey(), QString()) << "no details beside an empty list";
    // Only the last notice is checked, as the pane may pass through others while the search runs.
    // value() gives an empty string when nothing was told, so that case fails the check instead of
    // reading outside the list.
    EXPECT_EQ(toldPanes.value(toldPanes.size() - 1), QStringLiteral("empty"));
}

TEST_P(IssueListScreenAdapterTest, AGivenPlaceholderStandsInForTheDetailsOnlyWhileNoIssueIsShown)
{
    IssueListScreenAdapter &list = open(300, {}, true);
    EXPECT_FALSE(panes->placeholderShown()) << "none given: the pane's own";
    // The placeholder is announced through the signal of the details key, although the key itself
    // does not change, so the view needs to listen to one signal only.
    QSignalSpy told(panes.get(), &IssueListAndDetailsAdapter::detailsKeyChanged);
    panes->setPlaceholder(QStringLiteral("Select an issue"));
    EXPECT_EQ(told.size(), 1);
    EXPECT_FALSE(panes->placeholderShown()) << "the first issue's details are shown";

    list.searchChanged(QStringLiteral("nothing has these words"));
    clock.advanceMs(IssueListScreenAdapter::kSearchDebounceMs);
    ASSERT_TRUE(waitUntil([&] { return list.kind() == QStringLiteral("IssuesLoaded") && list.cards()->rowCount() == 0; }));
    EXPECT_TRUE(panes->placeholderShown());
    EXPECT_EQ(panes->placeholder(), QStringLiteral("Select an issue"));
    // An empty text takes the given placeholder back, even though the list is still empty and no
    // issue is shown.
    panes->setPlaceholder(QString());
    EXPECT_FALSE(panes->placeholderShown());
}

// 45 issues make pages of 20, 20 and 5. After the second page there are 40 cards and a loading row
// for the rest, 41 rows in all.
TEST_P(IssueListScreenAdapterTest, ScrollingNearTheEndAsksForTheNextPageAndAppendsIt)
{
    IssueListScreenAdapter &list = open(45);
    QSignalSpy inserted(list.cards(), &QAbstractItemModel::rowsInserted);
    const qsizetype before = searches().size();
    // The first call is still 1900 away from the end and gives the next one a position to compare
    // with. The second moves down to 50 before the end, inside the zone of 100 that asks for more.
    list.scrolled(100, 2000);
    list.scrolled(1950, 2000);
    ASSERT_TRUE(waitUntil([&] { return list.cards()->rowCount() == 41; }));
    EXPECT_EQ(searches().size(), before + 1);
    EXPECT_EQ(inserted.size(), 1) << "the page is appended, the rows above stay";
    if (!cloud()) {
        // The first page held issues 0 to 19, so the next one starts at 20. Cloud's search
        // continues by a token and has no such number to check.
        EXPECT_EQ(bodyOf(searches().last()).at("startAt"), 20);
    }
    // Scrolling back up asks for nothing.
    list.scrolled(1700, 4000);
    settle();
    EXPECT_EQ(searches().size(), before + 1);
}

TEST_P(IssueListScreenAdapterTest, OnlyDoneSortsOrClearsTheSort)
{
    IssueListScreenAdapter &list = open();
    SortersSheet &sheet = *list.sorters();
    // Finds a row by its name, as the rows change places when fields are chosen. It gives -1 when
    // the name is not listed, so the result must be checked before it goes to toggle().
    const auto rowNamed = [&](const QString &name) {
        const QVariantList rows = sheet.rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).toMap().value(QStringLiteral("name")).toString() == name)
                return i;
        return -1;
    };
    list.openSorters();
    ASSERT_GT(sheet.rows().size(), 1) << "the sheet lists the site's fields";
    const int priority = rowNamed(QStringLiteral("Priority"));
    ASSERT_GE(priority, 0);
    sheet.toggle(priority);
    // Counted after the field is ticked, so the search waited for can only be the one that Done
    // sends.
    const qsizetype before = searches().size();
    list.confirmSorters();
    ASSERT_TRUE(waitUntil([&] { return list.data().value(QStringLiteral("sorted")).toBool() && searches().size() > before; }));
    EXPECT_TRUE(lastJql().contains(QStringLiteral("ORDER BY priority ASC"), Qt::CaseInsensitive)) << lastJql().toStdString();

    // Opened again, the chosen field leads; closing the sheet without Done sends nothing.
    list.openSorters();
    EXPECT_EQ(sheet.rows().first().toMap().value(QStringLiteral("name")), QStringLiteral("Priority"));
    EXPECT_TRUE(sheet.rows().first().toMap().value(QStringLiteral("chosen")).toBool());
    // Takes the tick off Priority but never confirms it, as when the sheet is swiped away.
    sheet.toggle(0);
    const qsizetype afterSort = searches().size();
    settle();
    EXPECT_EQ(searches().size(), afterSort);
    EXPECT_TRUE(list.data().value(QStringLiteral("sorted")).toBool()) << "dismissing keeps the sort";

    // Done with nothing chosen clears it.
    list.openSorters();
    // Opening the sheet filled it again from the list's sort, so Priority is ticked once more and
    // this toggle clears it. Had the abandoned change survived, the same toggle would have chosen
    // the field again.
    sheet.toggle(0);
    list.confirmSorters();
    ASSERT_TRUE(waitUntil([&] { return !list.data().value(QStringLiteral("sorted")).toBool(); }));
}

TEST_P(IssueListScreenAdapterTest, TheListMenuCopiesSharesAndShowsTheQueryAsACode)
{
    IssueListScreenAdapter &list = open(300, QStringLiteral("My open bugs"));
    const QString jql = QStringLiteral("ORDER BY key");
    // An entry that leads to a sheet gives back its name, so that the view can open that sheet. An
    // entry that is done on the spot, such as copying, gives back an empty string.
    EXPECT_EQ(list.chooseMenuEntry(QStringLiteral("appearance")), QStringLiteral("appearance"));
    EXPECT_EQ(list.chooseMenuEntry(QStringLiteral("fields")), QStringLiteral("fields"));
    EXPECT_EQ(list.chooseMenuEntry(QStringLiteral("copyJql")), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), jql);
    list.chooseMenuEntry(QStringLiteral("shareJql"));
    EXPECT_EQ(share.shared, QStringList{jql});
    list.chooseMenuEntry(QStringLiteral("generateQrCode"));
    ASSERT_EQ(navigator.currentName(), IssueListScreenAdapter::qrScreen);
    const QVariantMap shown = navigator.entries().last().arguments;
    EXPECT_EQ(shown.value(QStringLiteral("link")), QStringLiteral("jql=") + jql) << "the query itself, no site link";
    // The spaces of the title become no-break spaces on the way to the code page, so a comparison
    // with the plain title would fail.
    EXPECT_EQ(shown.value(QStringLiteral("name")), QStringLiteral("My\u00A0open\u00A0bugs"));
}

TEST_P(IssueListScreenAdapterTest, SheetsChangeTheCardsAndSaveTheQuery)
{
    IssueListScreenAdapter &list = open();
    list.changeView(QStringLiteral("compact"));
    ASSERT_TRUE(waitUntil([&] { return list.data().value(QStringLiteral("viewType")) == QStringLiteral("compact"); }));

    FieldsSheet &fields = *list.fields();
    // The filter ignores case, and rows() then holds the matching fields only. Row 0 of the toggle
    // below is therefore Priority, wherever it stands in the full list.
    fields.setFilter(QStringLiteral("PRIOR"));
    ASSERT_EQ(fields.rows().size(), 1);
    EXPECT_FALSE(fields.rows().first().toMap().value(QStringLiteral("selected")).toBool());
    fields.toggle(0);
    ASSERT_TRUE(waitUntil([&] { return fields.rows().first().toMap().value(QStringLiteral("selected")).toBool(); }));

    // An empty name is refused with a toast and without a request, and false tells the view to
    // keep the sheet open.
    EXPECT_FALSE(list.saveFilter(QString())) << "no name: the sheet stays open";
    EXPECT_TRUE(toasts.isVisible());
    const auto filters = [&] { return jira->requestsTo(QStringLiteral("/rest/api/2/filter")); };
    EXPECT_TRUE(filters().isEmpty());
    // A single blank counts as a name and is sent as it is, without trimming, as the check of the
    // body below confirms.
    EXPECT_TRUE(list.saveFilter(QStringLiteral(" ")));
    ASSERT_TRUE(waitUntil([&] { return !filters().isEmpty(); }));
    const boost::json::value body = bodyOf(filters().last());
    EXPECT_EQ(body.at("name"), " ");
    EXPECT_EQ(body.at("jql"), "ORDER BY key");
    EXPECT_EQ(body.at("favourite"), true);
}

// Runs the fixture's tests once for each deployment. The two queue tests further down are
// included, since googletest pairs tests with their parameters only when the program starts.
TRELLIQ_BOTH_DEPLOYMENTS(IssueListScreenAdapterTest);

// The direction is set only for a chosen field; for any other the last argument has no effect and
// the field stays without one.
model::InstanceField sortField(const char *id, const char *name, bool chosen = false, bool asc = true)
{
    model::InstanceField field;
    field.id = QString::fromLatin1(id);
    field.name = QString::fromLatin1(name);
    if (chosen) {
        field.chosen = true;
        field.asc = asc;
    }
    return field;
}

// Keeps the order of the rows, so comparing the result checks the sorting as well as the names.
QStringList namesOf(const QVariantList &rows)
{
    QStringList names;
    for (const QVariant &row : rows)
        names << row.toMap().value(QStringLiteral("name")).toString();
    return names;
}

TEST_P(IssueListScreenAdapterTest, TheQueueSheetShowsTheSitesQueuesAndAPickedOneLoadsItsList)
{
    // Three members together make this a service desk's list inside its project: the query covers
    // the whole project, and the project id is what queues are fetched and remembered by.
    listJql = QStringLiteral("project = SD");
    embedded = true;
    projectId = QStringLiteral("10002");
    IssueListScreenAdapter &list = open();
    const auto data = [&] { return list.property("data").toMap(); };
    // open() waits for the issues only, so the chip may come later than its return.
    ASSERT_TRUE(waitUntil([&] { return data().value(QStringLiteral("showQueueChip")).toBool(); }));
    // Counts by running the query on the fake site's own store, so the expected numbers follow the
    // seeded data. It throws if the search gives an error instead of issues.
    const auto storeCount = [&](const QString &jql) {
        const auto found = fake_jira::StoreSearch::run(*jira->seed(), jql, {QStringLiteral("demo"), cloud(), jira->now()});
        return qsizetype(std::get<std::vector<fake_jira::StoreSubject>>(found).size());
    };
    const QString unresolved = QString::number(storeCount(QStringLiteral("project = SD AND resolution = Unresolved")));
    // Cloud's first queue and Data Center's all-tickets queue stand selected.
    // Names from the site are looked up as text keys: the all-tickets queue has the app's own.
    EXPECT_EQ(data().value(QStringLiteral("queue")), cloud() ? QStringLiteral("All open") : QStringLiteral("All tickets"));

    list.openQueues();
    QueuesSheet &sheet = *list.queues();
    const auto row = [&](qsizetype at) { return sheet.rows().at(at).toMap(); };
    ASSERT_GE(sheet.rows().size(), 4);
    // Row 0 is the section's heading and no queue. On Cloud "All open" follows in row 1; on Data
    // Center "All tickets" comes first and "All open" is row 2, which is what allOpen stands for
    // below.
    EXPECT_EQ(row(0).value(QStringLiteral("name")), QStringLiteral("Queues"));
    EXPECT_EQ(row(0).value(QStringLiteral("arrow")), QStringLiteral("up"));
    // Each queue with the site's count of its issues.
    const qsizetype allOpen = cloud() ? 1 : 2;
    EXPECT_EQ(row(allOpen).value(QStringLiteral("name")), QStringLiteral("All open"));
    EXPECT_EQ(row(allOpen).value(QStringLiteral("count")), unresolved);
    EXPECT_EQ(row(allOpen).value(QStringLiteral("selected")), cloud());
    if (cloud())
        EXPECT_EQ(row(2).value(QStringLiteral("count")),
                  QString::number(storeCount(QStringLiteral("project = SD AND assignee = currentUser()"))));
    else {
        EXPECT_EQ(row(1).value(QStringLiteral("name")), QStringLiteral("All tickets"));
        EXPECT_EQ(row(1).value(QStringLiteral("selected")), true);
    }

    // Closing and searching within the sheet leave the list as it is.
    const qsizetype before = searches().size();
    // Kept as a copy to compare the whole state afterwards: an equal number of searches alone
    // would not show that the list's contents or chosen queue stayed the same.
    const IssuesState shownBefore = list.bloc()->state();
    // A tap on the heading folds the section and picks nothing.
    sheet.tap(0);
    sheet.setQuery(QStringLiteral("assigned"));
    settle();
    EXPECT_EQ(searches().size(), before);
    EXPECT_TRUE(list.bloc()->state() == shownBefore);

    // A picked queue loads its whole query and is remembered for the project.
    list.openQueues();
    sheet.tap(int(allOpen));
    // The list was loaded before the tap too, so the state alone proves nothing; the new search
    // and the queue's name tie it to the picked queue.
    ASSERT_TRUE(waitUntil([&] {
        return searches().size() > before && list.kind() == QStringLiteral("IssuesLoaded")
            && data().value(QStringLiteral("queue")) == QStringLiteral("All open");
    }));
    const QString queueJql = cloud() ? QStringLiteral("project = SD AND resolution = Unresolved ORDER BY created DESC")
                                     : QStringLiteral("project = SD AND resolution = Unresolved");
    // Compared only up to the ordering, as the list may order the query in its own way. Data
    // Center's text has no such part and is compared in full.
    EXPECT_TRUE(lastJql().startsWith(queueJql.section(QStringLiteral(" ORDER BY"), 0, 0))) << lastJql().toStdString();
    // A first page of the queue's issues, and the loading row when it has more.
    const qsizetype inQueue = storeCount(queueJql);
    // With 7 issues in the queue there are 7 rows, with exactly 20 there are 20, and with 25 there
    // are 21: a full page and the loading row.
    EXPECT_EQ(list.cards()->rowCount(), std::min<qsizetype>(inQueue, 20) + (inQueue > 20 ? 1 : 0));
    // A failed read and a stored nothing both end up as an empty optional, so the one assertion
    // below covers the two.
    const std::optional<model::Queue> remembered = await(preferences.getQueue(projectId)).value_or(std::nullopt);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->id, cloud() ? 1 : 11);
}

// On Data Center the all-tickets queue stands chosen only while the list shows the whole
// project: a list of part of it names no queue on its chip.
TEST_P(IssueListScreenAdapterTest, AServiceDeskListOfPartOfTheProjectNamesNoQueue)
{
    // Only Data Center has the all-tickets queue that this rule is about.
    if (cloud())
        GTEST_SKIP() << "Cloud's queues come from the site, one of them chosen";
    // The same project as in the test before, but narrowed by a condition, so calling the list
    // "All tickets" would be untrue.
    listJql = QStringLiteral("project = SD AND resolution = Unresolved");
    embedded = true;
    projectId = QStringLiteral("10002");
    IssueListScreenAdapter &list = open();
    const auto data = [&] { return list.property("data").toMap(); };
    ASSERT_TRUE(waitUntil([&] { return data().value(QStringLiteral("showQueueChip")).toBool(); }));
    EXPECT_EQ(data().value(QStringLiteral("queue")).toString(), QString());
}

TEST(SortersSheetChoices, ChosenFirstFilterTurnAndNumbering)
{
    // The sheet gets its texts through a function; this one gives back the English words it is
    // offered, so no localization has to be loaded.
    SortersSheet sheet([](const QString &, const QString &english) { return english; });
    // The chosen fields, Priority and Due date, move to the front and keep their order among
    // themselves; Created and Summary follow in theirs. Priority starts out descending.
    sheet.reset({sortField("created", "Created"), sortField("priority", "Priority", true, false),
                 sortField("summary", "Summary"), sortField("duedate", "Due date", true)});
    EXPECT_EQ(namesOf(sheet.rows()), (QStringList{"Priority", "Due date", "Created", "Summary"}));
    EXPECT_FALSE(sheet.rows().first().toMap().value(QStringLiteral("asc")).toBool());

    // Un-choosing a descending field and choosing it again makes it ascending.
    sheet.toggle(0);
    // Priority drops behind the fields still chosen but stays ahead of Created, as it was in the
    // working order. That order itself is not changed, so choosing Priority again brings it back
    // before Due date.
    EXPECT_EQ(namesOf(sheet.rows()), (QStringList{"Due date", "Priority", "Created", "Summary"}));
    sheet.toggle(1);
    EXPECT_TRUE(sheet.rows().at(0).toMap().value(QStringLiteral("asc")).toBool());
    sheet.flip(0);
    EXPECT_FALSE(sheet.rows().at(0).toMap().value(QStringLiteral("asc")).toBool()) << "Priority turned";

    // A filter nothing matches hides every row; the chosen fields still count.
    sheet.setFilter(QStringLiteral("zzz"));
    EXPECT_TRUE(sheet.rows().isEmpty());
    // The filter ignores case. Summary is now the only row, so toggle(0) chooses it and not the
    // Priority that stands first without a filter.
    sheet.setFilter(QStringLiteral("SUM"));
    EXPECT_EQ(namesOf(sheet.rows()), QStringList{"Summary"});
    sheet.toggle(0);
    // Confirmed while the filter is still on: Priority and Due date are returned although their
    // rows are hidden.
    const QList<model::InstanceField> chosen = sheet.confirm();
    ASSERT_EQ(chosen.size(), 3);
    // Numbered in the working order, not in the order of the taps.
    EXPECT_EQ(chosen.at(0).id, QStringLiteral("priority"));
    EXPECT_EQ(chosen.at(0).order, 1);
    EXPECT_EQ(chosen.at(1).id, QStringLiteral("duedate"));
    EXPECT_EQ(chosen.at(1).order, 2);
    EXPECT_EQ(chosen.at(2).id, QStringLiteral("summary"));
    EXPECT_EQ(chosen.at(2).order, 3);
}

// A field may be stored as chosen with no direction at all. It has to read as ascending, and the
// first turn has to make it descending instead of merely writing down ascending.
TEST(SortersSheetChoices, AChosenFieldWithoutADirectionIsAscendingAndTurnsToDescending)
{
    SortersSheet sheet([](const QString &, const QString &english) { return english; });
    model::InstanceField stored = sortField("created", "Created");
    stored.chosen = true;
    sheet.reset({stored});
    EXPECT_TRUE(sheet.rows().first().toMap().value(QStringLiteral("asc")).toBool());
    sheet.flip(0);
    EXPECT_FALSE(sheet.rows().first().toMap().value(QStringLiteral("asc")).toBool());
    // A field not chosen has no direction to turn.
    sheet.reset({sortField("summary", "Summary")});
    // The turn is ignored, the row still reads ascending, and the field does not become chosen by
    // it.
    sheet.flip(0);
    EXPECT_TRUE(sheet.rows().first().toMap().value(QStringLiteral("asc")).toBool());
    EXPECT_TRUE(sheet.confirm().isEmpty());
}

// A list with more pages asks in two cases: when it stands at or beyond its bottom edge, even
// without movement, or when it moves down and is at most 100 from the end. Position 900 of 1000 is
// just inside, 899 is not.
TEST(IssueListScrolling, AsksForTheNextPageOnlyTowardsTheEnd)
{
    // The three numbers of an update are the position before, the position now and the largest one
    // possible.
    struct Case
    {
        list_position::ScrollUpdate update;
        bool hasMore;
        bool asks;
    };
    const Case cases[] = {
        {{0, 1000, 1000}, true, true},   // at the bottom edge
        {{0, 1000, 1000}, false, false}, // no more pages
        {{0, 0, 0}, true, true},         // rows that do not fill the view
        {{0, 0, 0}, false, false},       // ... and are the whole list
        {{850, 900, 1000}, true, true},  // towards the end, within 100 of it
        {{800, 899, 1000}, true, false}, // towards the end, further than 100
        {{950, 920, 1000}, true, false}, // back up, inside the zone
        {{920, 920, 1000}, true, false}, // no movement
        {{0, 1040, 1000}, true, true},   // beyond the end: still the bottom edge
        {{10, -30, 1000}, true, false},  // beyond the top
    };
    for (const Case &c : cases)
        EXPECT_EQ(list_position::asksNextPage(c.update, c.hasMore), c.asks)
            << c.update.previous << " -> " << c.update.position << " of " << c.update.largest;
}

// At or above the top the header shows, whatever was before. Below it the direction decides:
// moving down hides it, moving up shows it, and an update without movement keeps what it was, so a
// resting list does not make the header flicker.
TEST(IssueListScrolling, OnPastTheTopHidesTheHostsHeaderBackShowsIt)
{
    struct Case
    {
        list_position::ScrollUpdate update;
        bool hiddenBefore;
        bool hidden;
    };
    const Case cases[] = {
        {{0, 40, 1000}, false, true},   // on past the top
        {{40, 20, 1000}, true, false},  // back towards the top
        {{40, 40, 1000}, true, true},   // no movement keeps it hidden
        {{40, 40, 1000}, false, false}, // ... or shown
        {{40, 0, 1000}, true, false},   // at the top
        {{0, -30, 1000}, true, false},  // pulled beyond the top
    };
    for (const Case &c : cases)
        EXPECT_EQ(list_position::headerHidden(c.update, c.hiddenBefore), c.hidden)
            << c.update.previous << " -> " << c.update.position << " hidden before " << c.hiddenBefore;
}

// Category 4 and a missing status share the same colours, so a card without a status still has a
// background to draw.
TEST(IssueCardRow, StatusColoursAndCommentCount)
{
    EXPECT_EQ(issue_card::statusColours(2).background, QStringLiteral("ThirdStatusCategoryBackground"));
    EXPECT_EQ(issue_card::statusColours(3).foreground, QStringLiteral("SecondStatusCategoryForeground"));
    EXPECT_EQ(issue_card::statusColours(4).background, QStringLiteral("FirstStatusCategoryBackground"));
    EXPECT_EQ(issue_card::statusColours(std::nullopt).background, QStringLiteral("FirstStatusCategoryBackground"));

    // The answer announces 12 comments but carries only 5, as a site that pages its comments does.
    // Attachments have no total here and are counted one by one.
    const auto issue = model::Issue::fromJson(boost::json::parse(R"({"id":"1","key":"DEMO-1","fields":{
        "summary":"Paged","attachment":[{"id":"1"},{"id":"2"},{"id":"3"}],
        "comment":{"total":12,"comments":[{"id":"1"},{"id":"2"},{"id":"3"},{"id":"4"},{"id":"5"}]}}})"));
    const QVariantMap row = issue_card::row(*issue, false, false);
    EXPECT_EQ(row.value(QStringLiteral("attachmentCount")).toInt(), 3);
    EXPECT_EQ(row.value(QStringLiteral("commentCount")).toInt(), 12) << "the page's total, not its entries";
    EXPECT_EQ(row.value(QStringLiteral("statusName")).toString(), QString()) << "no status: an empty chip";

    // Without a total the entries present are counted, which gives 1 here instead of 0.
    const auto withoutTotal = model::Issue::fromJson(
        boost::json::parse(R"({"id":"2","key":"DEMO-2","fields":{"comment":{"comments":[{"id":"1"}]}}})"));
    EXPECT_EQ(issue_card::commentCount(*withoutTotal), 1);
}

TEST(IssueCardsModelRows, KeepsTheRowsBothListsShare)
{
    // A row here has nothing but a key, which is enough to tell which cards of the old and the new
    // list are the same.
    const auto cards = [](std::initializer_list<const char *> keys) {
        QList<QVariantMap> rows;
        for (const char *key : keys)
            rows.append({{QStringLiteral("key"), QString::fromLatin1(key)}});
        return rows;
    };
    IssueCardsModel model;
    // The second argument asks for a loading row after the cards: two cards and that row make 3,
    // with the loader at index 2.
    model.setRows(cards({"A", "B"}), true);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.data(model.index(2), IssueCardsModel::IsLoaderRole).toBool());

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // A and B stay untouched. The loader is taken out in one removal, and C and D come in together
    // in one insertion, so a view sees two small changes and no reset.
    model.setRows(cards({"A", "B", "C", "D"}), false);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(removed.size(), 1) << "the loader row went";

    inserted.clear();
    removed.clear();
    // Only B goes. C and D are recognised at the end of both lists, so they move up without being
    // removed and inserted again.
    model.setRows(cards({"A", "C", "D"}), false);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(model.data(model.index(1), IssueCardsModel::CardRole).toMap().value(QStringLiteral("key")),
              QStringLiteral("C"));

    // The two lists have no card in common, so nothing of the old one may remain; only the result
    // is checked here, not the signals.
    model.setRows(cards({"X"}), false);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0), IssueCardsModel::CardRole).toMap().value(QStringLiteral("key")),
              QStringLiteral("X"));
}

} // namespace
