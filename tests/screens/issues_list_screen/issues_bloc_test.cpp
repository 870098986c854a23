/*
 * Drives IssuesBloc against the fake Jira on both deployments and checks the state it shows, the
 * requests the site received and the issues left in the site's store. A test opens a list with
 * open, then sends events through send or sendUntil, which wait until a state emitted after the
 * event meets a condition. The bloc is created on first use by list() and works with the fixture's
 * user and preferences, so dropping it and opening again shows what was remembered. It is built on
 * the API service that a reseed replaces, so it has to be dropped before the site is reseeded.
 */
#include "issue_list_site.h"

#include "screens/issues_list_screen/issues/issues_bloc.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/state_recorder.h"

#include <QPointer>

#include <boost/json.hpp>

#include <set>

using testing_support::await;
using testing_support::waitUntil;

namespace {

class IssuesBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because signInUser reads the base URL of the server it
        // starts.
        IssueListSite::SetUp();
        signInUser();
    }

    // Drops the list while the server, the service, the preferences and the user it works with
    // still exist.
    void TearDown() override { bloc.reset(); }

    // Fills in both the Data Center user name and the Cloud account id whichever deployment runs,
    // so a test can compare with either. It has to run again after a reseed, since the base URL
    // and avatar URL come from the server that is running now.
    void signInUser()
    {
        User me;
        me.baseUrl = jira->baseUrl().toString();
        me.username = QStringLiteral("demo");
        me.key = QStringLiteral("JIRAUSER10000");
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        me.displayName = QStringLiteral("Demo User");
        me.emailAddress = QStringLiteral("demo@example.com");
        me.avatarURL = jira->baseUrl().toString() + QStringLiteral("/secure/useravatar?avatarId=10122");
        me.isCloud = cloud();
        user = me;
    }

    // The order matters: the bloc was made from *api, which reseed replaces, and the user's URLs
    // must come from the new server. The next call of list() then builds a bloc on the new
    // service.
    void reseedList(int issues)
    {
        bloc.reset();
        reseed(issues);
        signInUser();
    }

    // Creates the bloc on first use and again after a reset. The user is handed over as a callback
    // that returns the member as it stands when called, not as it was when the bloc was made.
    IssuesBloc &list()
    {
        if (!bloc)
            bloc = makeBloc<IssuesBloc>(IssuesServices{*api, preferences, [this] { return user; }});
        return *bloc;
    }

    // Null while the current state is anything but IssuesLoaded. The pointer leads into the bloc's
    // own state, so read it again after an event instead of keeping it. Like list(), it creates
    // the bloc when there is none.
    const IssuesLoaded *shown()
    {
        const auto &state = list().state();
        if (const auto *loaded = std::get_if<IssuesLoaded>(&state))
            return loaded;
        return nullptr;
    }

    /// Sends the event and waits for the loaded or failed state that ends it.
    void send(IssuesEvent event, const std::function<bool(const IssuesState &)> &done)
    {
        // Only states emitted for this event count.
        int emitted = 0;
        // Connected before the event is added, so a state emitted straight away is counted too.
        // The handler writes to a local variable, so it must be disconnected before this method
        // returns, also when the wait fails.
        const auto counting = QObject::connect(&list(), &BlocBase::stateChanged, [&] { ++emitted; });
        list().add(std::move(event));
        // Without the count, the state left by the previous event could end the wait: opening a
        // list again while one is already loaded would succeed at once, before anything was asked
        // for.
        const bool reached = waitUntil([&] { return emitted > 0 && done(list().state()); });
        QObject::disconnect(counting);
        // A failed ASSERT leaves only this helper, and the calling test runs on. That is why tests
        // check shown() after opening before they read from it.
        ASSERT_TRUE(reached) << "the list never got there";
    }

    // Either outcome ends the wait, so the caller has to find out which one came: shown() is null
    // after a failure.
    void open(const QString &jql, std::optional<QString> projectId = std::nullopt)
    {
        GetIssues event;
        event.jql = jql;
        event.title = QStringLiteral("assignedToMe");
        event.projectId = projectId;
        send(event, [](const IssuesState &state) {
            return std::holds_alternative<IssuesLoaded>(state) || std::holds_alternative<IssuesError>(state);
        });
    }

    /// Sends the event and waits for a loaded state that satisfies the check.
    void sendUntil(IssuesEvent event, const std::function<bool(const IssuesLoaded &)> &check)
    {
        // Loaded states that do not satisfy the check are passed over, and so is an error state,
        // which therefore leaves the wait to run out and fail the test.
        send(std::move(event), [&](const IssuesState &state) {
            const auto *loaded = std::get_if<IssuesLoaded>(&state);
            return loaded && check(*loaded);
        });
    }

    // An issue without a key adds an empty string, so the result keeps the length and the
    // positions of the list.
    static QStringList keysOf(const QList<model::IssuePtr> &issues)
    {
        QStringList keys;
        for (const auto &issue : issues)
            keys << issue->key.value_or(QString());
        return keys;
    }

    // Tells what was really sent, as opposed to the query the state shows; the two differ when
    // resolved issues are hidden. Empty when no search was recorded.
    QString lastSearchJql() const
    {
        const auto sent = searches();
        return sent.isEmpty() ? QString() : QString::fromStdString(std::string(bodyOf(sent.last()).at("jql").as_string()));
    }

    // Needs a loaded list, because shown() is dereferenced unchecked. Events can replace an issue
    // in the list, so tests look it up again after each change; an absent key gives null.
    model::IssuePtr listed(const QString &key)
    {
        for (const auto &issue : shown()->issues) {
            if (issue->key == key)
                return issue;
        }
        return nullptr;
    }

    // Who the list takes to be signed in. It is separate from the base fixture's account, which
    // authorises the HTTP requests.
    std::optional<User> user;
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    // Declared after the user, the store and the clock, since members are initialised in order of
    // declaration and this one is built from them. It belongs to the fixture, so settings outlive
    // a bloc.reset(). The bloc comes last and is therefore destroyed first.
    SharedPreferenceWrapper preferences{keyValues, clock, {[this] { return user; }, {}, {}}};
    BlocPtr<IssuesBloc> bloc;
};

// The same two paths that searches() reads, used to put a fault on the search requests of the
// running deployment.
QString searchPath(bool cloud)
{
    return cloud ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search");
}

TEST_P(IssuesBlocTest, PagesTheListAndTellsWhetherMoreFollows)
{
    // 45 issues make pages of 20, 20 and 5, so more must follow at 20 and at 40 but not at 45.
    reseedList(45);
    open(QStringLiteral("ORDER BY key"));
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->issues.size(), 20);
    EXPECT_TRUE(shown()->hasMore);
    // Only the Data Center search reports how many issues match; on Cloud the total stays unset.
    EXPECT_EQ(shown()->total, cloud() ? std::nullopt : std::optional<qint64>(45));
    EXPECT_EQ(shown()->selectedIssue, shown()->issues.first());

    sendUntil(GetMoreIssues{}, [](const IssuesLoaded &s) { return s.issues.size() == 40; });
    EXPECT_TRUE(shown()->hasMore);
    sendUntil(GetMoreIssues{}, [](const IssuesLoaded &s) { return s.issues.size() == 45; });
    EXPECT_FALSE(shown()->hasMore);
    const QStringList keys = keysOf(shown()->issues);
    // A set drops duplicates, so 45 distinct keys show that no page overlapped another.
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()).size(), 45u);

    const auto asked = searches().size();
    // The list is at its end, so neither event may send a search. Opening a list afterwards gives
    // a definite moment to count at: the number may have grown by that one first page and nothing
    // else.
    list().add(GetMoreIssues{});
    list().add(GetMoreIssues{});
    open(QStringLiteral("ORDER BY key"));
    EXPECT_EQ(searches().size(), asked + 1) << "only the new first page was asked for";
}

// The account's "Show resolved issues" switch, off, narrows every page the list asks for;
// the list's own query, shown and saved, stays as it was.
TEST_P(IssuesBlocTest, HiddenResolvedIssuesNarrowEveryPageButNotTheListsQuery)
{
    // Enough issues that the unresolved ones fill more than a page.
    reseedList(120);
    ASSERT_TRUE(testing_support::awaitDone(preferences.setAccountForShowResolvedIssues(false)));
    // The store takes the value after the call has handed it over.
    ASSERT_TRUE(testing_support::waitUntil([&] { return await(preferences.getAccountForShowResolvedIsses()) == false; }));
    open(QStringLiteral("project = TRL ORDER BY key"));
    ASSERT_TRUE(shown());
    // The list's own condition goes into parentheses before the extra one is added, since AND
    // binds tighter than OR and would otherwise apply to only part of a query holding an OR. The
    // order clause has to stay at the end.
    EXPECT_EQ(lastSearchJql(), QStringLiteral("(project = TRL) AND resolution is EMPTY ORDER BY key"));
    EXPECT_EQ(shown()->jql, QStringLiteral("project = TRL ORDER BY key"));
    // Unset on Cloud, so only Data Center can compare it with the total after the switch is turned
    // back on.
    const std::optional<qint64> unresolved = shown()->total;
    ASSERT_TRUE(shown()->hasMore);
    const auto asked = searches().size();
    // The page's answer is waited for: one still coming would end the next open's wait.
    const qsizetype before = shown()->issues.size();
    sendUntil(GetMoreIssues{}, [before](const IssuesLoaded &s) { return s.issues.size() > before; });
    ASSERT_GT(searches().size(), asked);
    EXPECT_EQ(lastSearchJql(), QStringLiteral("(project = TRL) AND resolution is EMPTY ORDER BY key"));

    ASSERT_TRUE(testing_support::awaitDone(preferences.setAccountForShowResolvedIssues(true)));
    // The store takes the value after the call has handed it over.
    ASSERT_TRUE(testing_support::waitUntil([&] { return await(preferences.getAccountForShowResolvedIsses()) == true; }));
    open(QStringLiteral("project = TRL ORDER BY key"));
    EXPECT_EQ(lastSearchJql(), QStringLiteral("project = TRL ORDER BY key"));
    // Data Center counts what a query matches: the resolved ones are listed again.
    if (!cloud())
        EXPECT_GT(shown()->total.value_or(0), unresolved.value_or(0));
}

TEST_P(IssuesBlocTest, PagesThroughASiteThatCapsItsPagesWithTheFirstPagesFields)
{
    // The steps of reseedList are written out here because that helper takes no page cap.
    bloc.reset();
    // With 30 issues and at most 8 to a page, the site answers 8, 8, 8 and 6, which makes the four
    // searches expected below.
    reseed(30, 8);
    signInUser();
    open(QStringLiteral("ORDER BY key"));
    ASSERT_TRUE(shown());
    ASSERT_EQ(shown()->issues.size(), 8) << "the site answers fewer than asked";
    EXPECT_TRUE(shown()->hasMore);
    while (shown()->hasMore) {
        const qsizetype before = shown()->issues.size();
        // The end of the list also ends the wait, so a last page that brings no issues would not
        // leave the loop waiting for growth.
        sendUntil(GetMoreIssues{}, [before](const IssuesLoaded &s) { return s.issues.size() > before || !s.hasMore; });
    }
    const QStringList keys = keysOf(shown()->issues);
    EXPECT_EQ(keys.size(), 30);
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()).size(), 30u) << "no issue skipped, none twice";

    const auto sent = searches();
    ASSERT_EQ(sent.size(), 4);
    const boost::json::value firstFields = bodyOf(sent.first()).at("fields");
    EXPECT_GT(firstFields.as_array().size(), IssueListScreenRemoteService::defaultFields().size())
        << "the first page asks for every field of the site";
    for (qsizetype i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(bodyOf(sent[i]).at("fields"), firstFields) << "page " << i;
        // Data Center pages by offset. The pages start at 8, 16 and 24, the number of issues
        // received so far; counting by the usual page of 20 would skip issues 8 to 19. Cloud
        // continues by a token instead, so it has no offset to check.
        if (!cloud())
            EXPECT_EQ(bodyOf(sent[i]).at("startAt"), 8 * i) << "each page starts after the issues received";
    }
}

TEST_P(IssuesBlocTest, AListOfExactlyOnePageHasNoMore)
{
    // The edge case for hasMore: the page is full, which alone could suggest that another follows,
    // yet the site holds nothing beyond these 20.
    reseedList(20);
    open(QStringLiteral("ORDER BY key"));
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->issues.size(), 20);
    EXPECT_FALSE(shown()->hasMore);
}

TEST_P(IssuesBlocTest, TwoNextPageRequestsAppendOnePage)
{
    reseedList(60);
    open(QStringLiteral("ORDER BY key"));
    // Forgets the first page's search, so the two searches counted below are those for further
    // pages.
    jira->clearRequests();
    // Both events are added before the first can be answered. The second must neither fetch the
    // same page again nor go on to the one after it, so the list stops at 40, and one more event
    // brings it to 60 with two searches in all.
    list().add(GetMoreIssues{});
    list().add(GetMoreIssues{});
    ASSERT_TRUE(waitUntil([&] { return shown() && shown()->issues.size() == 40; }));
    sendUntil(GetMoreIssues{}, [](const IssuesLoaded &s) { return s.issues.size() == 60; });
    EXPECT_EQ(searches().size(), 2);
    const QStringList keys = keysOf(shown()->issues);
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()).size(), 60u);
    if (!cloud()) {
        EXPECT_EQ(bodyOf(searches().last()).at("startAt"), 40);
    }
}

TEST_P(IssuesBlocTest, AFailedPageIsAskedForAgain)
{
    reseedList(45);
    open(QStringLiteral("ORDER BY key"));
    jira->clearRequests();
    // Set without times(1), unlike the faults meant for a single request; it is taken away by
    // clearFaults once the failing search has been recorded.
    jira->addFault("POST", searchPath(cloud()), fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, "busy")));
    list().add(GetMoreIssues{});
    ASSERT_TRUE(waitUntil([&] { return !searches().isEmpty(); }));
    jira->clearFaults();
    // The failed page changes nothing visible; ask until a page arrives.
    ASSERT_TRUE(waitUntil([&] {
        if (shown() && shown()->issues.size() > 20)
            return true;
        // Sent again on each poll, because an event that arrives while the failed page is still
        // being dealt with may be ignored. Several can be waiting at once, so more than one page
        // may have been joined when the loop ends; hence the comparison below takes only the first
        // 40 keys.
        list().add(GetMoreIssues{});
        return false;
    }));
    const auto sent = searches();
    ASSERT_GE(sent.size(), 2);
    // The bodies can be equal only if the failure did not move the position from which the next
    // page is asked for.
    EXPECT_EQ(bodyOf(sent[0]), bodyOf(sent[1])) << "the retry asks for the same page";

    // The pages joined are the first 40 of the list, in order, none twice.
    const QStringList keys = keysOf(shown()->issues);
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()).size(), size_t(keys.size()));
    // Loads the same two pages again without a fault, as the reference for the order of the keys.
    open(QStringLiteral("ORDER BY key"));
    sendUntil(GetMoreIssues{}, [](const IssuesLoaded &s) { return s.issues.size() == 40; });
    EXPECT_EQ(keys.mid(0, 40), keysOf(shown()->issues));
}

TEST_P(IssuesBlocTest, ARejectedKeySearchFallsBackToText)
{
    open(QStringLiteral("project = TRL ORDER BY key DESC"));
    // Text shaped like an issue key is searched for as a key first. The clause is added to the
    // list's own condition, and the order is kept.
    sendUntil(SearchForIssues{QStringLiteral("TRL-2")}, [](const IssuesLoaded &s) { return s.issues.size() == 1; });
    EXPECT_EQ(keysOf(shown()->issues), QStringList{QStringLiteral("TRL-2")});
    EXPECT_EQ(shown()->jql, QStringLiteral(R"((project = TRL) AND key = "TRL-2" ORDER BY key DESC)"));

    // Not a key the site knows: the second search replaces the first with a text search.
    sendUntil(SearchForIssues{QStringLiteral("NOPE-9")}, [](const IssuesLoaded &s) { return s.jql->contains("text ~"); });
    EXPECT_EQ(shown()->jql, QStringLiteral(R"((project = TRL) AND text ~ "NOPE-9" ORDER BY key DESC)"));
    // The text query was really sent to the site and is the one the state shows.
    EXPECT_EQ(lastSearchJql(), *shown()->jql);

    // AND entered the query only with the search, so its absence tells that the search is gone.
    sendUntil(ClearSearch{}, [](const IssuesLoaded &s) { return !s.jql->contains("AND"); });
    EXPECT_EQ(shown()->jql, QStringLiteral("project = TRL ORDER BY key DESC"));
}

TEST_P(IssuesBlocTest, ASearchKeepsTheListsOwnKeyClause)
{
    open(QStringLiteral("key = TRL-1 OR key = TRL-3"));
    ASSERT_EQ(shown()->issues.size(), 2);
    // The size also proves the grouping. Without parentheses the query would read as key = TRL-1
    // OR (key = TRL-3 AND key = "TRL-3") and still list two issues.
    sendUntil(SearchForIssues{QStringLiteral("TRL-3")}, [](const IssuesLoaded &s) { return s.issues.size() == 1; });
    EXPECT_EQ(keysOf(shown()->issues), QStringList{QStringLiteral("TRL-3")});
    // Clearing must remove only the key clause the search added; dropping key clauses in general
    // would take away the list's own query.
    sendUntil(ClearSearch{}, [](const IssuesLoaded &s) { return s.issues.size() == 2; });
    EXPECT_EQ(shown()->jql, QStringLiteral("key = TRL-1 OR key = TRL-3"));
}

TEST_P(IssuesBlocTest, SearchTextCannotAddClauses)
{
    open(QStringLiteral("project = TRL"));
    // The text carries quotes of its own. Put into the query unescaped, the first one would end
    // the search string, and project = OPS would become a clause that lets in issues of another
    // project.
    const QString hostile = QStringLiteral(R"(x" OR project = OPS OR text ~ ")");
    sendUntil(SearchForIssues{hostile}, [](const IssuesLoaded &s) { return s.jql->contains("text ~"); });
    for (const auto &issue : shown()->issues)
        EXPECT_TRUE(issue->key->startsWith(QStringLiteral("TRL-")));
}

TEST_P(IssuesBlocTest, SortsByClauseNamesAndClearsTheSort)
{
    // The order clause is in lower case on purpose: it has to be recognised whatever its case, or
    // sorting would add a second one behind it.
    open(QStringLiteral("project = TRL order by key"));
    ASSERT_FALSE(shown()->instanceFields.isEmpty());
    model::InstanceField priority;
    priority.id = QStringLiteral("priority");
    priority.asc = false;
    model::InstanceField created;
    created.id = QStringLiteral("created");
    created.asc = true;
    model::InstanceField unknown;
    unknown.id = QStringLiteral("nosuchfield");
    // The unknown field matches none of the site's fields and adds nothing to the query, but it
    // still counts as the first of the three sorters. Priority is therefore numbered 2 and created
    // 3.
    sendUntil(SortIssuesMulti{{unknown, priority, created}}, [](const IssuesLoaded &s) { return s.jql->contains("priority"); });
    EXPECT_EQ(shown()->jql, QStringLiteral("project = TRL ORDER BY priority DESC, created ASC"));
    for (const auto &field : shown()->instanceFields) {
        if (field.id == QStringLiteral("priority")) {
            EXPECT_EQ(field.order, 2) << "the unmatched sorter used up its number";
        }
        if (field.id == QStringLiteral("created")) {
            EXPECT_EQ(field.order, 3);
        }
    }

    // Clearing does not bring back the order the list was opened with. The sort had replaced
    // "order by key", so the query ends up with no order at all.
    sendUntil(ClearSort{}, [](const IssuesLoaded &s) { return !s.jql->contains("ORDER"); });
    EXPECT_EQ(shown()->jql, QStringLiteral("project = TRL"));
    for (const auto &field : shown()->instanceFields)
        EXPECT_FALSE(field.chosen.value_or(false));
}

TEST_P(IssuesBlocTest, AFailedSortKeepsTheListAndItsFlags)
{
    open(QStringLiteral("project = TRL order by key"));
    // A copy, because the state behind shown() is replaced by the events that follow.
    const IssuesLoaded before = *shown();
    jira->addFault("POST", searchPath(cloud()),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, "Not sortable")).times(1));
    model::InstanceField priority;
    priority.id = QStringLiteral("priority");
    // The refused sort still ends in a loaded state, told apart by its message, so the wait is for
    // that and not for a new query.
    sendUntil(SortIssuesMulti{{priority}}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    EXPECT_EQ(shown()->message, QStringLiteral("Not sortable"));
    EXPECT_EQ(shown()->jql, before.jql);
    EXPECT_EQ(shown()->issues, before.issues);
    // A field marked as chosen here would show a sort that the list on screen does not have.
    for (const auto &field : shown()->instanceFields)
        EXPECT_FALSE(field.chosen.value_or(false)) << field.id->toStdString();
}

TEST_P(IssuesBlocTest, WithoutTheSitesFieldsTheFirstPageAsksForTheDefaults)
{
    // Without the site's field list there are no names to ask for, so the first page falls back to
    // the default fields and the list loads all the same.
    jira->addFault("GET", QStringLiteral("/rest/api/2/field"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "down")));
    open(QStringLiteral("project = TRL"));
    ASSERT_TRUE(shown());
    boost::json::array defaults;
    for (const QString &field : IssueListScreenRemoteService::defaultFields())
        defaults.push_back(boost::json::string(field.toStdString()));
    // JSON arrays are equal only when their elements match in order, so this checks the order of
    // the defaults as well.
    EXPECT_EQ(bodyOf(searches().last()).at("fields"), boost::json::value(defaults));
    EXPECT_TRUE(shown()->instanceFields.isEmpty());
}

TEST_P(IssuesBlocTest, WatchesAndUnwatchesAsTheSignedInUser)
{
    open(QStringLiteral("key = TRL-2"));
    const model::IssuePtr issue = listed(QStringLiteral("TRL-2"));
    ASSERT_TRUE(issue && issue->fields && issue->fields->watches);
    // The starting values are read from the seeded issue, so the test holds whether or not the
    // user already watches it.
    const bool watching = issue->fields->watches->isWatching.value_or(false);
    const qint64 count = issue->fields->watches->watchCount.value_or(0);

    // Switches the flag to its opposite and then back, so the issue must end as it began, which
    // the check of the site's store after the loop relies on.
    for (const bool watch : {!watching, watching}) {
        // Looked up again so that the second round sends the issue as the first one left it.
        const model::IssuePtr current = listed(QStringLiteral("TRL-2"));
        sendUntil(WatchIssue{current}, [](const IssuesLoaded &s) { return s.message.has_value(); });
        const auto &watches = *listed(QStringLiteral("TRL-2"))->fields->watches;
        EXPECT_EQ(shown()->message, watch ? QStringLiteral("addedSuccessfully") : QStringLiteral("removedSuccessfully"));
        EXPECT_EQ(watches.isWatching, watch);
        // Starting unwatched with a count of 3, the rounds give 4 and then 3; starting watched
        // with 3, they give 2 and then 3.
        EXPECT_EQ(watches.watchCount, count + (watch != watching ? (watch ? 1 : -1) : 0));
        const bool listedMe = std::any_of(watches.watchers.begin(), watches.watchers.end(), [&](const model::Watcher &w) {
            // Cloud identifies a user by account id, Data Center by user name.
            return cloud() ? w.accountId == user->accountId : w.name == user->username;
        });
        // Checked only when the user was not watching at first; the watchers must then gain and
        // lose this user together with the flag.
        if (!watching) {
            EXPECT_EQ(listedMe, watch);
        }
        EXPECT_TRUE(shown()->refreshSelectedIssue);
        EXPECT_FALSE(shown()->updatingIssue);
    }
    const boost::json::object *stored = jira->seed()->issue(QStringLiteral("TRL-2"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("fields").at("watches").at("watchCount").to_number<qint64>(), count);
}

TEST_P(IssuesBlocTest, ARefusedWatchSaysWhyAndLeavesTheIssueAsItWas)
{
    open(QStringLiteral("key = TRL-2"));
    const model::IssuePtr issue = listed(QStringLiteral("TRL-2"));
    ASSERT_TRUE(issue && issue->fields && issue->fields->watches);
    const bool watching = issue->fields->watches->isWatching.value_or(false);
    const QString path = (cloud() ? QStringLiteral("/rest/api/3") : QStringLiteral("/rest/api/2")) + QStringLiteral("/issue/TRL-2/watchers");
    // Jira adds a watcher with POST and removes one with DELETE. Both are refused, because the
    // seeded flag decides which of them the event sends.
    for (const char *method : {"POST", "DELETE"})
        jira->addFault(method, path, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, "No watching here")));
    sendUntil(WatchIssue{issue}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    EXPECT_TRUE(shown()->message->contains(QStringLiteral("No watching here"))) << shown()->message->toStdString();
    EXPECT_FALSE(shown()->updatingIssue);
    EXPECT_EQ(listed(QStringLiteral("TRL-2"))->fields->watches->isWatching.value_or(false), watching);
}

TEST_P(IssuesBlocTest, VotesAndTakesTheVoteBackWithASuccessText)
{
    // TRL-1 is reported by someone else, so the demo user may vote on it.
    open(QStringLiteral("key = TRL-1"));
    const model::IssuePtr issue = listed(QStringLiteral("TRL-1"));
    ASSERT_TRUE(issue && issue->fields && issue->fields->votes);
    // With no vote at the start, the first event has to add one and the second has to take it
    // back.
    ASSERT_FALSE(issue->fields->votes->hasVoted.value_or(false));
    const qint64 votes = issue->fields->votes->votes.value_or(0);

    sendUntil(VoteForAnIssue{issue}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    EXPECT_EQ(shown()->message, QStringLiteral("successfulVoteToast"));
    auto current = listed(QStringLiteral("TRL-1"));
    EXPECT_EQ(current->fields->votes->votes, votes + 1);
    EXPECT_EQ(current->fields->votes->hasVoted, true);

    // The same event again, now with the updated issue, whose hasVoted is true: the count returns
    // from votes + 1 to votes.
    sendUntil(VoteForAnIssue{current}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    EXPECT_EQ(shown()->message, QStringLiteral("voteRemovedToast"));
    current = listed(QStringLiteral("TRL-1"));
    EXPECT_EQ(current->fields->votes->votes, votes);
    EXPECT_EQ(current->fields->votes->hasVoted, false);
    const auto &voters = current->fields->votes->voters;
    EXPECT_TRUE(std::none_of(voters.begin(), voters.end(), [](const model::Voter &v) { return v.name == QStringLiteral("demo"); }));
}

// The signed-in user's record in the list names them by an encoded query value: a name
// holding "+", "&" or "=" names that user and adds no parameter.
TEST_P(IssuesBlocTest, TheSignedInVotersSelfEncodesTheirName)
{
    // Only the list's idea of the user changes. The account that authorises the requests is still
    // the demo user's, so the site accepts the vote while the list builds its own record from
    // these names.
    user->username = QStringLiteral("ann+lee&role=admin");
    user->accountId = QStringLiteral("557058:a+b&c");
    open(QStringLiteral("key = TRL-1"));
    const model::IssuePtr issue = listed(QStringLiteral("TRL-1"));
    ASSERT_TRUE(issue && issue->fields && issue->fields->votes);
    sendUntil(VoteForAnIssue{issue}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    const auto &voters = listed(QStringLiteral("TRL-1"))->fields->votes->voters;
    ASSERT_FALSE(voters.isEmpty());
    // Percent-encoding turns ":" into %3A, "+" into %2B, "&" into %26 and "=" into %3D. Left as
    // they are, "&" would start another parameter and "+" could be read as a space.
    const QString query = cloud() ? QStringLiteral("accountId=557058%3Aa%2Bb%26c") : QStringLiteral("username=ann%2Blee%26role%3Dadmin");
    // The voter just added stands last in the list.
    EXPECT_EQ(voters.last().self, jira->baseUrl().toString() + QStringLiteral("/rest/api/2/user?") + query);
}

TEST_P(IssuesBlocTest, AssignsAndNamesAFailedAssignment)
{
    open(QStringLiteral("key = TRL-2"));
    // Carries both a name and an account id, so the same value can be assigned on either
    // deployment.
    model::JiraUser alex;
    alex.name = QStringLiteral("alex");
    alex.accountId = QStringLiteral("5b109f2e9729b51b54dc274d");
    alex.displayName = QStringLiteral("Alex Rivera");
    sendUntil(UpdateAssignee{listed(QStringLiteral("TRL-2")), alex},
              [](const IssuesLoaded &s) { return s.refreshSelectedIssue; });
    const auto &assignee = listed(QStringLiteral("TRL-2"))->fields->assignee;
    ASSERT_TRUE(assignee);
    EXPECT_EQ(assignee->displayName, QStringLiteral("Alex Rivera"));
    const auto *stored = jira->seed()->issue(QStringLiteral("TRL-2"));
    EXPECT_EQ(stored->at("fields").at("assignee").at("displayName"), "Alex Rivera");

    model::JiraUser nobody;
    nobody.name = QStringLiteral("nobody-here");
    nobody.accountId = QStringLiteral("no-such-account");
    nobody.displayName = QStringLiteral("Nobody");
    // The site knows neither this name nor this account id and refuses. The message is put
    // together from the user's display name and the issue key, and the assignee set before stays
    // in place.
    sendUntil(UpdateAssignee{listed(QStringLiteral("TRL-2")), nobody}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    EXPECT_EQ(shown()->message, QStringLiteral("Nobody failed to be assigned to TRL-2"));
    EXPECT_EQ(listed(QStringLiteral("TRL-2"))->fields->assignee->displayName, QStringLiteral("Alex Rivera"));
}

TEST_P(IssuesBlocTest, DeletingTheSelectedIssueMovesTheSelection)
{
    open(QStringLiteral("project = TRL ORDER BY key"));
    const QStringList keys = keysOf(shown()->issues);
    // Three issues are needed so that the deleted one, at index 1, has another after it.
    ASSERT_GE(keys.size(), 3);
    sendUntil(SelectIssue{shown()->issues[1]}, [&](const IssuesLoaded &s) { return s.selectedIssue == s.issues[1]; });
    EXPECT_TRUE(shown()) << "selecting keeps the list on screen";

    sendUntil(DeleteIssue{shown()->issues[1]}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    EXPECT_EQ(shown()->message, QStringLiteral("deleted"));
    QStringList remaining = keys;
    remaining.removeAt(1);
    EXPECT_EQ(keysOf(shown()->issues), remaining);
    ASSERT_TRUE(shown()->selectedIssue);
    // With the keys 0, 1 and 2 and the middle one deleted, the selection goes to the issue that
    // moves up into its place, not back to the first.
    EXPECT_EQ(shown()->selectedIssue->key, keys[2]);
    // The issue is gone from the site's store too, not just from the list.
    EXPECT_EQ(jira->seed()->issue(keys[1]), nullptr);
}

TEST_P(IssuesBlocTest, SavesTheListAsAFavouriteFilter)
{
    open(QStringLiteral("project = TRL ORDER BY key"));
    // Attached after the list has opened, so it records only what the filter event emits: one
    // state with isCreatingFilter set, then one with it cleared and the message filled in.
    testing_support::StateRecorder<IssuesBloc> recorder(list());
    sendUntil(CreateFilter{QStringLiteral("My list")}, [](const IssuesLoaded &s) { return s.message.has_value(); });
    ASSERT_EQ(recorder.states().size(), 2u);
    const auto *creating = std::get_if<IssuesLoaded>(&recorder.states().front());
    ASSERT_TRUE(creating);
    EXPECT_TRUE(creating->isCreatingFilter);
    EXPECT_FALSE(shown()->isCreatingFilter);
    EXPECT_EQ(shown()->message, QStringLiteral("filterCreatedSuccessfully"));
    const auto sent = jira->requestsTo(QStringLiteral("/rest/api/2/filter"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(bodyOf(sent.first()).at("jql"), "project = TRL ORDER BY key");
    EXPECT_EQ(bodyOf(sent.first()).at("name"), "My list");
}

TEST_P(IssuesBlocTest, ReloadsAnEditedIssue)
{
    open(QStringLiteral("project = TRL ORDER BY key"));
    const model::IssuePtr first = shown()->issues.first();
    // The summary is changed directly in the site's store, so the list can learn of it only by
    // asking the site again.
    auto *stored = jira->seed()->issue(*first->key);
    ASSERT_TRUE(stored);
    (*stored)["fields"].as_object()["summary"] = "Changed elsewhere";
    sendUntil(EditIssue{first}, [](const IssuesLoaded &s) { return s.refreshSelectedIssue; });
    EXPECT_EQ(shown()->issues.first()->fields->summary, QStringLiteral("Changed elsewhere"));
    // The selection has to follow to the reloaded issue; otherwise it would go on showing the old
    // summary.
    EXPECT_EQ(shown()->selectedIssue, shown()->issues.first());
    // Only the edited issue is searched for, by its key, instead of loading the whole list again.
    EXPECT_EQ(lastSearchJql(), QStringLiteral("key in (\"") + *first->key + QStringLiteral("\")"));
}

TEST_P(IssuesBlocTest, RemembersShownFieldsAndTheViewMode)
{
    open(QStringLiteral("project = TRL"));
    // Copied, since the state it comes from is replaced by the events below, and the same field is
    // toggled again at the end.
    const model::InstanceField field = shown()->instanceFields.first();
    // Asks for fieldsChanged to be off as well, so a state still marked as changed does not end
    // the wait before the stored fields are read.
    sendUntil(ToggleDisplayFields{field}, [](const IssuesLoaded &s) { return !s.fieldsChanged && s.instanceFields.first().isSelected == true; });
    EXPECT_EQ(await(preferences.getSelectedFields()), QStringList{*field.id});
    sendUntil(ChangeView{stored::IssueListViewEnum::cozy}, [](const IssuesLoaded &s) { return s.viewType == stored::IssueListViewEnum::cozy; });

    // A new list reads both back.
    bloc.reset();
    open(QStringLiteral("project = TRL"));
    EXPECT_EQ(shown()->viewType, stored::IssueListViewEnum::cozy);
    EXPECT_EQ(shown()->instanceFields.first().isSelected, true);
    // Toggling the field a second time takes it out again, so the stored selection ends up empty
    // instead of holding the id twice.
    sendUntil(ToggleDisplayFields{field}, [](const IssuesLoaded &s) { return !s.fieldsChanged && !s.instanceFields.first().isSelected.value_or(false); });
    EXPECT_EQ(await(preferences.getSelectedFields()), QStringList{});
}

TEST_P(IssuesBlocTest, ServiceDeskListsShowTheirQueuesWithCounts)
{
    // The site counts its own issues for each queue.
    const auto storeCount = [&](const QString &jql) {
        // Runs the query straight on the site's store with the site's own clock, without a
        // request, so the expected counts follow the seeded data. If the search yields anything
        // but issues, std::get throws and the test fails.
        const auto found = fake_jira::StoreSearch::run(*jira->seed(), jql, {QStringLiteral("demo"), cloud(), jira->now()});
        return int(std::get<std::vector<fake_jira::StoreSubject>>(found).size());
    };
    const int unresolved = storeCount(QStringLiteral("project = SD AND resolution = Unresolved"));
    // A queue without tickets would make the count checks below say very little.
    ASSERT_GT(unresolved, 0);
    open(QStringLiteral("project = SD"));
    ASSERT_TRUE(shown());
    ASSERT_FALSE(shown()->queueCategories.isEmpty());
    const auto &queues = shown()->queueCategories.first().queues;
    ASSERT_FALSE(queues.isEmpty());
    if (cloud()) {
        EXPECT_EQ(queues.first().count, unresolved);
        EXPECT_EQ(queues.first().isSelected, true);
        EXPECT_EQ(queues[1].count, storeCount(QStringLiteral("project = SD AND assignee = currentUser()")));
    } else {
        // On Data Center the list starts with an "All tickets" entry covering the whole project,
        // so the queue of unresolved tickets comes second, at index 1.
        EXPECT_EQ(queues.first().name, QStringLiteral("allTicketsQueue"));
        EXPECT_EQ(queues.first().isSelected, true);
        EXPECT_EQ(queues.first().completeJql, QStringLiteral(R"(project = "SD")"));
        ASSERT_EQ(queues.size(), 2);
        EXPECT_EQ(queues[1].count, unresolved);
        EXPECT_FALSE(queues[1].isSelected.value_or(false));
    }
}

// On Data Center "All tickets" stands chosen for each way of writing the whole project, and
// for none of a part of it.
TEST_P(IssuesBlocTest, AllTicketsIsChosenForEachSpellingOfTheWholeProject)
{
    if (cloud())
        GTEST_SKIP() << "Cloud's queues come from the site, one of them chosen";
    struct Case
    {
        const char *jql;
        bool chosen;
    };
    // The first three write the whole project bare, in double quotes and in single quotes. The
    // last adds a condition, so it is only a part of the project and must not count as all
    // tickets.
    for (const Case &c : {Case{"project = SD", true}, Case{R"(project = "SD")", true}, Case{"project = 'SD'", true},
                          Case{"project = SD AND resolution = Unresolved", false}}) {
        SCOPED_TRACE(c.jql);
        // The cases share one bloc, so the mark must also go away when the last query is opened
        // after three that had it.
        open(QString::fromUtf8(c.jql));
        ASSERT_TRUE(shown());
        ASSERT_FALSE(shown()->queueCategories.isEmpty());
        const auto &queues = shown()->queueCategories.first().queues;
        ASSERT_FALSE(queues.isEmpty());
        EXPECT_EQ(queues.first().name, QStringLiteral("allTicketsQueue"));
        EXPECT_EQ(queues.first().isSelected.value_or(false), c.chosen);
    }
}

// An opener that has read the project hands its type on: the list shows a service desk's
// queues without reading the project again, and reads it when no type comes.
TEST_P(IssuesBlocTest, AProjectTypeFromTheOpenerSparesTheProjectsRead)
{
    const QString projectPath = QStringLiteral("/rest/api/2/project/SD");
    // Built by hand because open() sets no project type.
    GetIssues event;
    event.jql = QStringLiteral("project = SD");
    event.title = QStringLiteral("assignedToMe");
    event.projectTypeKey = QStringLiteral("service_desk");
    send(event, [](const IssuesState &state) { return std::holds_alternative<IssuesLoaded>(state); });
    ASSERT_TRUE(shown());
    EXPECT_FALSE(shown()->queueCategories.isEmpty());
    // Has to be checked before the next open, which passes no type and so reads the project; the
    // single request counted after it belongs to that open.
    EXPECT_TRUE(jira->requestsTo(projectPath).isEmpty());

    open(QStringLiteral("project = SD"));
    EXPECT_EQ(jira->requestsTo(projectPath).size(), 1);
}

TEST_P(IssuesBlocTest, APickedQueueIsRememberedForItsProject)
{
    open(QStringLiteral("project = SD"), QStringLiteral("10002"));
    model::Queue picked;
    // Has to be an id that the site's queues carry on this deployment, since the last check looks
    // for it among the queues shown.
    picked.id = cloud() ? 1 : 11;
    picked.completeJql = QStringLiteral("project = SD AND resolution = Unresolved");
    GetIssues choose;
    choose.jql = picked.completeJql;
    choose.queue = picked;
    choose.projectId = QStringLiteral("10002");
    // Waits for the queues as well as the query, so the list is not dropped while it still lacks
    // them.
    send(choose, [&](const IssuesState &state) {
        const auto *loaded = std::get_if<IssuesLoaded>(&state);
        return loaded && loaded->jql == picked.completeJql && !loaded->queueCategories.isEmpty();
    });

    // Reopened for the same project, the list is the remembered queue's.
    bloc.reset();
    open(QStringLiteral("project = SD"), QStringLiteral("10002"));
    EXPECT_EQ(shown()->jql, picked.completeJql);
    // The remembered query is the one sent to the site, not just the one displayed.
    EXPECT_EQ(lastSearchJql(), picked.completeJql);
    bool selected = false;
    for (const auto &category : shown()->queueCategories) {
        for (const auto &queue : category.queues)
            selected = selected || (queue.id == picked.id && queue.isSelected == true);
    }
    EXPECT_TRUE(selected);
}

// A list of one project asks for the project while its first page is on its way, not after.
TEST_P(IssuesBlocTest, TheFirstPageAndTheProjectAreAskedForTogether)
{
    // Keeps the answer to the first page back until release() is called. A request for the project
    // seen before then cannot have been set off by that answer.
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", searchPath(cloud()), fake_jira::Fault::normal().heldBy(hold).times(1));
    const auto projectAsked = [&] {
        for (const fake_jira::RecordedRequest &request : jira->requests()) {
            if (request.method == "GET" && request.path.endsWith(QStringLiteral("/project/TRL")))
                return true;
        }
        return false;
    };
    GetIssues event;
    event.jql = QStringLiteral("project = TRL ORDER BY key");
    event.title = QStringLiteral("Trelliq");
    // Added directly, because open() would wait for a loaded list while the answer is being held.
    list().add(event);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; })) << "the first page was never asked for";
    EXPECT_TRUE(waitUntil(projectAsked)) << "the project waited for the first page";
    // The first page can arrive only after this, so both checks on the requests have to come
    // before it.
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return shown() != nullptr; }));
    EXPECT_FALSE(shown()->issues.isEmpty());
    EXPECT_TRUE(projectAsked());
}

TEST_P(IssuesBlocTest, AFailedFirstPageIsAnError)
{
    // The doubled "=" is not valid JQL, so the site rejects the search. There is no earlier list
    // to keep, so the failure becomes an error state, whereas a failed sort keeps the loaded list
    // and adds a message.
    open(QStringLiteral("project = = TRL"));
    const auto *error = std::get_if<IssuesError>(&list().state());
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.value_or(QString()).isEmpty());
}

TEST_P(IssuesBlocTest, ClosingWhileAPageIsOnItsWayIsSafe)
{
    open(QStringLiteral("ORDER BY key"));
    // The delay leaves time to close the list between the arrival of the request and its answer.
    jira->addFault("POST", searchPath(cloud()), fake_jira::Fault::normal().after(std::chrono::milliseconds(50)));
    const auto asked = searches().size();
    list().add(GetMoreIssues{});
    // Makes sure the page is really under way before the list is closed.
    ASSERT_TRUE(waitUntil([&] { return searches().size() > asked; }));
    // A QPointer becomes null when its object is destroyed and does not keep it alive, so it can
    // watch the bloc after the fixture has let go of it.
    const QPointer<IssuesBloc> closing = bloc.get();
    bloc.reset();
    // It goes only once the late answer has reached the closed list.
    EXPECT_FALSE(closing.isNull());
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

// A TEST_P runs only once its suite is instantiated. This runs the tests above for both
// deployments, with Cloud or DataCenter at the end of their names.
TRELLIQ_BOTH_DEPLOYMENTS(IssuesBlocTest);

} // namespace
