// A board's backlog on the fake Jira of each deployment: the Backlog entry and the sprints with
// their counts, moves between them and back, ranks, filters, the search and the second pane,
// read back from the site.
#include "../issues_list_screen/issue_list_site.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/state_recorder.h"

#include <QPointer>

#include <boost/json.hpp>

#include <functional>

using testing_support::waitUntil;
using namespace model;

namespace {

// Drives one board's component against the fake site and compares each state it emits with the
// seed store and with the requests the site received. A test adds events through send(), which
// waits for the component to come to rest and returns the last loaded state; the cards in that
// state are shared pointers, so an action's result can also be read on a card taken earlier. The
// recorder listens to the component and is dropped before it whenever the component is replaced or
// closed.
class BacklogBoardBlocTest : public IssueListSite
{
protected:
    // The base set-up comes first because the lines after it dereference jira for the user's
    // address. The user is filled before makeComponent(), whose identity callback dereferences its
    // account id or its username.
    void SetUp() override
    {
        IssueListSite::SetUp();
        user.userId = 1;
        user.baseUrl = jira->baseUrl().toString();
        user.username = QStringLiteral("demo");
        user.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
        user.isCloud = cloud();
        // The callback copies the user each time it is asked, so the address that restart()
        // changes is seen without building the preferences again.
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        makeComponent();
    }

    void makeComponent()
    {
        // The recorder is built on a reference to the component, so it has to go before that
        // component is replaced. On the first call it is null and the reset does nothing.
        recorder.reset();
        // The last service tells the component who is signed in: the account id on Cloud, the
        // username otherwise. It is evaluated on each call, not here.
        bloc = makeBloc<BacklogBoardBloc>(BacklogBoardBloc::Services{
            *api, *preferences, [this] { return cloud() ? *user.accountId : *user.username; }});
        recorder = std::make_unique<testing_support::StateRecorder<BacklogBoardBloc>>(*bloc);
    }

    /// A site of this many issues, and a new component on it.
    void restart(int issues)
    {
        // Resetting the owning pointer may not destroy the component at once, since one with an
        // open request stays until that request ends. The QPointer turns null when the object is
        // really gone, and only then is the site beneath it reseeded.
        recorder.reset();
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
        reseed(issues);
        // The user holds a copy of the address, so it is taken again from the reseeded site before
        // the new component is made.
        user.baseUrl = jira->baseUrl().toString();
        makeComponent();
    }

    // Waits for the component's real end while the site, store and clock it works with still
    // exist. A test that has already closed it leaves a null pointer here, and the wait then
    // passes at once.
    void TearDown() override
    {
        recorder.reset();
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    // The id is the one in the /board/1/ paths that the tests count and fail; a test that needs
    // another board builds its own.
    static Board trlBoard()
    {
        Board b;
        b.id = 1;
        b.name = QStringLiteral("TRL board");
        b.type = QStringLiteral("scrum");
        return b;
    }

    // The event must lead to at least one new state, or the wait runs out and the test fails. When
    // the last state is not a loaded one, the failure is recorded and an empty state is returned,
    // so the caller goes on with no sprints.
    BacklogBoardLoaded send(BacklogBoardEvent event)
    {
        const std::size_t before = recorder->states().size();
        bloc->add(std::move(event));
        // Both conditions are needed: without the first, an idle component would pass before it
        // has handled the event; without the second, a progress state would be taken for the
        // result.
        EXPECT_TRUE(waitUntil([&] { return recorder->states().size() > before && bloc->runningCount() == 0; }));
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&bloc->state());
        EXPECT_TRUE(loaded) << "the last state is a loaded one";
        return loaded ? *loaded : BacklogBoardLoaded{};
    }

    BacklogBoardLoaded load() { return send(GetBacklogBoardData{trlBoard()}); }

    // A list that was never read and a list that was read empty both give no keys here; a test
    // that must tell them apart looks at issues itself. An issue without a key adds an empty
    // string, so positions still match those of the list.
    static QStringList keysOf(const Sprint &list)
    {
        QStringList keys;
        for (const IssuePtr &issue : list.issues.value_or(QList<IssuePtr>()))
            keys << issue->key.value_or(QString());
        return keys;
    }

    // The pointer leads into the given state and is valid only as long as that state lives. With a
    // temporary such as load() it may be used within the same expression but not kept. An unknown
    // id gives null.
    static const Sprint *listWithId(const BacklogBoardLoaded &state, qint64 id)
    {
        for (const Sprint &list : state.sprints)
            if (list.id == id)
                return &list;
        return nullptr;
    }

    // Searches the lists in their shown order, Backlog first, and returns the shared card itself,
    // or null when no list holds the key.
    static IssuePtr findIn(const BacklogBoardLoaded &state, const QString &key)
    {
        for (const Sprint &list : state.sprints)
            for (const IssuePtr &issue : list.issues.value_or(QList<IssuePtr>()))
                if (issue->key == key)
                    return issue;
        return nullptr;
    }

    /// Takes TRL issues out of their sprints and reopens them until the backlog holds `count`.
    void growBacklog(int count)
    {
        // Edits the store directly, so it has to run before the load that should see the change.
        // It never shrinks the backlog: with 10 open issues already there, a call with 8 returns
        // at the first step. If TRL has too few issues it ends with fewer than asked, which is why
        // callers check the size they need.
        for (auto &issue : jira->seed()->issues) {
            if (storeKeys(std::nullopt).size() >= count)
                return;
            auto &fields = issue.at("fields").as_object();
            if (fields.at("project").at("key") != "TRL")
                continue;
            // Both fields are cleared because storeKeys() counts an issue for the backlog only
            // when it has no sprint and no resolution.
            fields["customfield_10020"] = nullptr;
            fields["resolution"] = nullptr;
        }
    }

    /// The store's keys of TRL in the sprint (none: the backlog), unresolved for the backlog.
    QStringList storeKeys(std::optional<int> sprint)
    {
        QStringList keys;
        for (const auto &issue : jira->seed()->issues) {
            const auto &fields = issue.at("fields").as_object();
            if (fields.at("project").at("key") != "TRL")
                continue;
            const auto *sprints = fields.if_contains("customfield_10020");
            // A missing field, a null and an empty array all mean that the issue is in no sprint.
            const bool inNone = !sprints || sprints->is_null() || (sprints->is_array() && sprints->as_array().empty());
            bool inThis = false;
            // An issue may list several sprints and counts for each of them: one with entries 37
            // and 38 is returned for both ids.
            if (sprint && sprints && sprints->is_array())
                for (const auto &entry : sprints->as_array())
                    inThis = inThis || entry.at("id") == *sprint;
            const bool open = !fields.contains("resolution") || fields.at("resolution").is_null();
            // A sprint's list includes its resolved issues, while the backlog takes only open
            // ones; expected counts would be wrong if both used one rule.
            if (sprint ? inThis : (inNone && open))
                keys << QString::fromUtf8(issue.at("key").as_string().c_str());
        }
        return keys;
    }

    // Members are destroyed in reverse order, so the recorder goes before the component, and the
    // component before the preferences, clock, store and user it works with. Keep this order when
    // adding members.
    User user;
    MemoryKeyValueStore store;
    ManualClock clock{5'000};
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    BlocPtr<BacklogBoardBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<BacklogBoardBloc>> recorder;
};

// The 120 backlog issues do not fit one answer, so the load has to collect several pages before
// its count and its cards agree.
TEST_P(BacklogBoardBlocTest, LoadsTheBacklogInTheBoardDataOrderThenTheSprintsWithTheirCounts)
{
    restart(700);
    growBacklog(120);
    const BacklogBoardLoaded loaded = load();
    // The first load emits two states: a loaded one still waiting for its sprints, then the
    // complete one.
    ASSERT_EQ(recorder->states().size(), 2u) << "no placeholder before the first load";
    const auto &first = std::get<BacklogBoardLoaded>(recorder->states().front());
    EXPECT_TRUE(first.isLoadingSprints);
    ASSERT_EQ(loaded.sprints.size(), 3);
    const Sprint &backlog = loaded.sprints.at(0);
    EXPECT_EQ(backlog.id, BacklogBoardBloc::kBacklogId);
    EXPECT_EQ(backlog.name, QStringLiteral("Backlog"));
    QStringList expected = storeKeys(std::nullopt);
    ASSERT_EQ(expected.size(), 120) << "more than two pages";
    EXPECT_EQ(backlog.totalIssueCount, expected.size());
    QStringList shown = keysOf(backlog);
    EXPECT_EQ(shown.size(), expected.size());
    // Both lists are sorted so that the comparison is about membership: a card lost or repeated
    // where two pages meet makes them differ.
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    for (const IssuePtr &issue : *backlog.issues)
        ASSERT_TRUE(issue->color) << "card values from the backlog data";
    // The Backlog entry is at index 0 and sprints 37 and 38 follow at 1 and 2. The other tests
    // address the lists by these positions.
    EXPECT_EQ(loaded.sprints.at(1).id, 37);
    EXPECT_EQ(loaded.sprints.at(2).id, 38);
    EXPECT_EQ(loaded.sprints.at(1).totalIssueCount, storeKeys(37).size());
    EXPECT_EQ(keysOf(loaded.sprints.at(2)).size(), storeKeys(38).size());
    // The board is asked only for active and future sprints, so closed ones do not reach the
    // lists.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint")).constFirst().queryValue(QStringLiteral("state")),
              QStringLiteral("active,future"));

    // A later load shows the placeholder first.
    const std::size_t before = recorder->states().size();
    load();
    EXPECT_TRUE(std::holds_alternative<BacklogBoardLoading>(recorder->states().at(before)));
}

TEST_P(BacklogBoardBlocTest, TheLoadedStateNamesItsBoardSoThatAScreenOfAnotherWaitsForItsOwn)
{
    EXPECT_EQ(load().boardId, 1);
    Board other;
    other.id = 4;
    other.name = QStringLiteral("Ops releases");
    const BacklogBoardLoaded ops = send(GetBacklogBoardData{other});
    EXPECT_EQ(ops.boardId, 4);
    // The same lists of another board are another state.
    BacklogBoardLoaded relabelled = ops;
    // The copy differs from the original in the board id alone, so the inequality can come from no
    // other field. Equality that ignored the id would make two boards with the same lists look
    // like one state.
    relabelled.boardId = 1;
    EXPECT_FALSE(relabelled == ops);
}

TEST_P(BacklogBoardBlocTest, AMoveToASprintAndBackIsWrittenAndCounted)
{
    const BacklogBoardLoaded loaded = load();
    const IssuePtr card = loaded.sprints.at(0).issues->constFirst();
    const QString key = *card->key;
    const qint64 backlogCount = *loaded.sprints.at(0).totalIssueCount;
    // A sprint without a count is taken as 0, so the check after the move expects 1 in that case.
    const qint64 sprintCount = loaded.sprints.at(2).totalIssueCount.value_or(0);

    // The moved card is expected at the top of its new list, with the two counts changed by one in
    // opposite directions, before anything is loaded again. The later checks on the store and on a
    // fresh load show that the site agrees.
    const BacklogBoardLoaded moved = send(ApplyBacklogDrag{card, loaded.sprints.at(2)});
    EXPECT_EQ(keysOf(moved.sprints.at(2)).constFirst(), key);
    EXPECT_FALSE(keysOf(moved.sprints.at(0)).contains(key));
    EXPECT_EQ(moved.sprints.at(0).totalIssueCount, backlogCount - 1);
    EXPECT_EQ(moved.sprints.at(2).totalIssueCount, sprintCount + 1);
    const auto sent = bodyOf(jira->requestsTo(QStringLiteral("/rest/greenhopper/1.0/sprint/rank")).constLast());
    EXPECT_EQ(boost::json::serialize(sent), R"({"idOrKeys":[")" + key.toStdString() + R"("],"addToBacklog":false,"sprintId":38})");
    EXPECT_TRUE(storeKeys(38).contains(key)) << "written";
    EXPECT_TRUE(keysOf(*listWithId(load(), 38)).contains(key)) << "read back";

    const BacklogBoardLoaded again = load();
    // The card is looked up in the newest load, so the event carries the object now shown. Giving
    // the Backlog entry as the target turns the request into addToBacklog true, with no sprintId
    // at all.
    const BacklogBoardLoaded back = send(ApplyBacklogDrag{findIn(again, key), again.sprints.at(0)});
    EXPECT_EQ(keysOf(back.sprints.at(0)).constFirst(), key);
    EXPECT_EQ(boost::json::serialize(bodyOf(jira->requestsTo(QStringLiteral("/rest/greenhopper/1.0/sprint/rank")).constLast())),
              R"({"idOrKeys":[")" + key.toStdString() + R"("],"addToBacklog":true})");
    EXPECT_TRUE(keysOf(load().sprints.at(0)).contains(key)) << "read back";

    // A failed move shows the site's message and leaves the card.
    jira->addFault("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/rank"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Sprint is closed"))));
    // The fault covers only the PUT, so this load still succeeds and gives the lists that the
    // refused move must leave unchanged.
    const BacklogBoardLoaded current = load();
    const IssuePtr paned = current.sprints.at(0).issues->constFirst();
    send(SetBacklogSecondPane{paned});
    // The card being moved is also the pane's issue. After the refusal the pane counts as closed,
    // yet its issue is kept, and keys and order in the backlog are as before.
    const BacklogBoardLoaded refused = send(ApplyBacklogDrag{paned, current.sprints.at(1)});
    EXPECT_EQ(refused.message, QStringLiteral("Sprint is closed"));
    EXPECT_EQ(refused.secondPaneIssue, paned) << "the pane's issue stays known";
    EXPECT_FALSE(refused.hasSecondPane);
    EXPECT_EQ(keysOf(refused.sprints.at(0)), keysOf(current.sprints.at(0)));
}

TEST_P(BacklogBoardBlocTest, ARankBelowTheThirdCardIsWrittenAndReadBack)
{
    // The test takes the cards at positions 2 and 5, so the backlog needs at least six.
    growBacklog(8);
    const BacklogBoardLoaded loaded = load();
    const QStringList before = keysOf(loaded.sprints.at(0));
    ASSERT_GE(before.size(), 6);
    const QList<IssuePtr> &issues = *loaded.sprints.at(0).issues;
    const BacklogBoardLoaded ranked = send(ApplyBacklogRanking{issues.at(5), issues.at(2), false, false});
    QStringList expected = before;
    // The sixth card is ranked after the third and lands directly below it: from positions 0 1 2 3
    // 4 5 the order becomes 0 1 2 5 3 4.
    expected.move(5, 3);
    EXPECT_EQ(keysOf(ranked.sprints.at(0)), expected);
    const auto body = bodyOf(jira->requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).constLast());
    EXPECT_EQ(body.at("rankAfterIssue"), before.at(2).toStdString().c_str());
    EXPECT_EQ(body.at("rankCustomFieldId"), 10019) << "the backlog data's rank field";
    // Comparing the first six is enough, since the move from 5 to 3 touches nothing below them.
    EXPECT_EQ(keysOf(load().sprints.at(0)).mid(0, 6), expected.mid(0, 6)) << "read back";

    // The first card to the top ranks before itself and moves nothing.
    const BacklogBoardLoaded top = send(ApplyBacklogRanking{load().sprints.at(0).issues->constFirst(), nullptr, true, false});
    EXPECT_EQ(keysOf(top.sprints.at(0)).mid(0, 6), expected.mid(0, 6));
    EXPECT_EQ(bodyOf(jira->requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).constLast()).at("rankBeforeIssue"),
              expected.at(0).toStdString().c_str());
}

TEST_P(BacklogBoardBlocTest, WithoutBacklogDataARankSendsNoFieldAndEverySprintStillGetsItsIssues)
{
    // Failing both requests takes away the source of the rank field and the backlog's issues
    // together. The sprints have requests of their own and must not depend on either.
    jira->addFault("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/plan/backlog/data.json"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/backlog"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    const BacklogBoardLoaded loaded = load();
    ASSERT_EQ(loaded.sprints.size(), 3) << "the Backlog entry stays, marked failed";
    // Failures are kept by list id, and the Backlog entry has its own id there, so one failed list
    // does not mark the others.
    EXPECT_EQ(loaded.failedLists.keys(), QList<qint64>{model::Sprint::kBacklogId});
    EXPECT_EQ(loaded.sprints.at(1).id, 37);
    EXPECT_EQ(keysOf(loaded.sprints.at(1)).size(), storeKeys(37).size());
    ASSERT_GE(loaded.sprints.at(1).issues->size(), 2);
    send(ApplyBacklogRanking{loaded.sprints.at(1).issues->at(0), nullptr, false, true});
    // The key itself must be in the body with a null value: at() throws when a key is missing, so
    // leaving it out would fail here too.
    EXPECT_TRUE(bodyOf(jira->requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).constLast()).at("rankCustomFieldId").is_null());
}

// A sprint whose issues could not be read is named with the site's message;
// the next load that reads them clears it.
TEST_P(BacklogBoardBlocTest, ASprintWhoseIssuesFailedIsNamedWithTheSitesMessage)
{
    // The fault is limited to one answer, so the load meets it and the filter's query after it
    // reads the sprint normally.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/sprint/38/issue"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    const BacklogBoardLoaded failed = load();
    ASSERT_EQ(failed.sprints.size(), 3);
    EXPECT_EQ(failed.failedLists.keys(), QList<qint64>{38});
    EXPECT_FALSE(failed.failedLists.value(38).isEmpty());
    EXPECT_FALSE(failed.sprints.at(2).issues) << "no issues were read, none are made up";
    EXPECT_EQ(keysOf(failed.sprints.at(1)).size(), storeKeys(37).size());
    // A filter's query that reads the sprint clears it; one that fails names it again.
    ASSERT_FALSE(failed.quickFilters.isEmpty());
    const BacklogBoardLoaded filtered = send(backlog::SelectFilter{failed.quickFilters.at(0)});
    EXPECT_TRUE(filtered.failedLists.isEmpty());
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    // Sending the filter again, now in its selected form, makes the lists be read once more. The
    // new failure is on sprint 37, so the result must name 37 alone, with nothing left over from
    // 38.
    EXPECT_EQ(send(backlog::SelectFilter{filtered.quickFilters.at(0)}).failedLists.keys(), QList<qint64>{37});
    const BacklogBoardLoaded again = load();
    EXPECT_TRUE(again.failedLists.isEmpty());
    EXPECT_EQ(keysOf(again.sprints.at(2)).size(), storeKeys(38).size());
}

// The backlog's own request failing leaves its entry first, empty and named with the
// site's message, as a filter's read that fails does; the sprints are read all the same.
TEST_P(BacklogBoardBlocTest, ABacklogWhoseIssuesFailedIsNamedAndTheSprintsStillRead)
{
    const QString path = QStringLiteral("/rest/agile/1.0/board/1/backlog");
    // Arms a single failure. It is called once before the load and once before the second filter
    // event, so the filter event between them reads the backlog successfully.
    const auto failOnce = [&] {
        jira->addFault("GET", path, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    };
    failOnce();
    const BacklogBoardLoaded failed = load();
    ASSERT_EQ(failed.sprints.size(), 3);
    EXPECT_EQ(failed.sprints.at(0).id, model::Sprint::kBacklogId);
    // An unread list and an empty one are both accepted here, since only the absence of cards
    // matters.
    EXPECT_TRUE(failed.sprints.at(0).issues.value_or(QList<model::IssuePtr>()).isEmpty());
    EXPECT_EQ(failed.failedLists.keys(), QList<qint64>{model::Sprint::kBacklogId});
    EXPECT_FALSE(failed.failedLists.value(model::Sprint::kBacklogId).isEmpty());
    EXPECT_EQ(keysOf(failed.sprints.at(1)).size(), storeKeys(37).size());

    ASSERT_FALSE(failed.quickFilters.isEmpty());
    const BacklogBoardLoaded filtered = send(backlog::SelectFilter{failed.quickFilters.at(0)});
    EXPECT_TRUE(filtered.failedLists.isEmpty());
    EXPECT_FALSE(keysOf(filtered.sprints.at(0)).isEmpty());
    failOnce();
    // The backlog had cards from the query before, so an empty list here shows that they were
    // dropped and not left standing under the failure.
    const BacklogBoardLoaded refused = send(backlog::SelectFilter{filtered.quickFilters.at(0)});
    EXPECT_EQ(refused.failedLists.keys(), QList<qint64>{model::Sprint::kBacklogId});
    EXPECT_TRUE(keysOf(refused.sprints.at(0)).isEmpty()) << "the rows of the query before are not this query's";
}

TEST_P(BacklogBoardBlocTest, AFilterIsStoredAtOnceAndNarrowsEveryListBracketed)
{
    const BacklogBoardLoaded loaded = load();
    ASSERT_EQ(loaded.quickFilters.size(), 2);
    const BacklogBoardLoaded filtered = send(backlog::SelectFilter{loaded.quickFilters.at(1)});
    EXPECT_TRUE(filtered.quickFilters.at(1).isSelected);
    // The brackets keep a filter's query whole when it is joined with other clauses. In JQL AND
    // binds tighter than OR, so an unbracketed "a OR b" followed by "AND c" would be read as a, or
    // b with c.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/backlog")).constLast().queryValue(QStringLiteral("jql")),
              QStringLiteral("(type = Bug)"));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint/37/issue")).constLast().queryValue(QStringLiteral("jql")),
              QStringLiteral("(type = Bug)"));
    for (const Sprint &list : filtered.sprints)
        for (const IssuePtr &issue : *list.issues)
            EXPECT_EQ(issue->fields->issuetype->name, QStringLiteral("Bug"));
    // The choice is read through the preferences and not from the component, under the board's id
    // as text. The filter at index 1 is the one with id 2.
    const auto kept = testing_support::await(preferences->getBacklogRecentSelectedFilters(QStringLiteral("1")));
    ASSERT_TRUE(kept && kept->size() == 1);
    EXPECT_EQ(kept->at(0).id, 2);
    // The next load starts with it selected.
    EXPECT_TRUE(load().quickFilters.at(1).isSelected);
    // A filter the board does not offer ends the progress at once.
    BoardQuickFilter unknown;
    unknown.id = 404;
    const std::size_t requests = jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/backlog")).size();
    bloc->add(backlog::SelectFilter{unknown});
    // Taken straight after add(), without waiting, so it is the base for what the unknown filter
    // and the search emit from here on. Together they may add two states; a progress state would
    // make it three.
    const std::size_t before = recorder->states().size();
    EXPECT_FALSE(send(SearchBacklogText{}).isLoading);
    EXPECT_EQ(recorder->states().size(), before + 2) << "the unknown filter showed no progress";
    // The count was taken before both events, so this shows that neither the unknown filter nor
    // the search asks the site for the backlog again.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/backlog")).size(), requests);
}

TEST_P(BacklogBoardBlocTest, SearchSecondPaneAndCardActions)
{
    const BacklogBoardLoaded loaded = load();
    const IssuePtr card = loaded.sprints.at(0).issues->constFirst();
    const QString key = *card->key;
    // The key is sent in lower case to show that case does not matter. A card stays when either
    // its key or its summary contains the text.
    const BacklogBoardLoaded found = send(SearchBacklogText{key.toLower()});
    EXPECT_TRUE(keysOf(found.sprints.at(0)).contains(key)) << "in any letter case";
    for (const Sprint &list : found.sprints)
        for (const IssuePtr &issue : *list.issues)
            EXPECT_TRUE(issue->key->contains(key, Qt::CaseInsensitive)
                        || issue->fields->summary->contains(key, Qt::CaseInsensitive));
    // The count remains that of the whole backlog and does not shrink to the number of matches.
    EXPECT_EQ(found.sprints.at(0).totalIssueCount, loaded.sprints.at(0).totalIssueCount);

    const BacklogBoardLoaded pane = send(SetBacklogSecondPane{card});
    EXPECT_TRUE(pane.hasSecondPane);
    EXPECT_EQ(pane.secondPaneIssueKey, key);
    EXPECT_EQ(pane.secondPaneIssue, card);
    // The next state of another event shows every issue again and closes the pane. A card
    // without a flag value counts as not flagged.
    card->fields->flagged.reset();
    // The number of states before an event is also the index of the first state it emits, which is
    // how the progress state is picked out here and for the watch and the delete below.
    const std::size_t beforeFlag = recorder->states().size();
    const BacklogBoardLoaded flagged = send(AddOrRemoveFlagBacklog{card});
    EXPECT_TRUE(std::get<BacklogBoardLoaded>(recorder->states().at(beforeFlag)).isLoading) << "progress first";
    EXPECT_FALSE(flagged.isLoading);
    EXPECT_EQ(bodyOf(jira->requestsTo(QStringLiteral("/rest/greenhopper/1.0/xboard/issue/flag/flag.json")).constLast()).at("flag"),
              true);
    EXPECT_FALSE(flagged.hasSecondPane);
    // The search had narrowed the lists, so equal keys show that the flag's result was built from
    // all issues and not from the matches.
    EXPECT_EQ(keysOf(flagged.sprints.at(0)), keysOf(loaded.sprints.at(0)));
    EXPECT_TRUE(card->fields->flagged.value_or(false));
    EXPECT_EQ(jira->seed()->issue(key)->at("fields").at("flagged"), true) << "written";

    // Jira refuses a vote from an issue's own reporter. Clearing the field in the store keeps the
    // vote from depending on whom the seed names there.
    jira->seed()->issue(key)->at("fields").as_object()["reporter"] = nullptr;
    const BacklogBoardLoaded voted = send(VoteUnvoteBacklogIssue{card});
    EXPECT_EQ(card->fields->votes->hasVoted, true);
    EXPECT_FALSE(voted.isLoading);
    // A card without watch data counts as not watched. The check is for the opposite of the
    // starting value, so it holds for either seed.
    const bool watching = card->fields->watches && card->fields->watches->isWatching.value_or(false);
    const std::size_t beforeWatch = recorder->states().size();
    const BacklogBoardLoaded watched = send(WatchUnWatchBacklogIssue{card});
    EXPECT_TRUE(std::get<BacklogBoardLoaded>(recorder->states().at(beforeWatch)).isLoading) << "busy first";
    EXPECT_FALSE(watched.isLoading);
    ASSERT_TRUE(card->fields->watches);
    EXPECT_EQ(card->fields->watches->isWatching.value_or(false), !watching);

    const qint64 count = *voted.sprints.at(0).totalIssueCount;
    const std::size_t beforeDelete = recorder->states().size();
    const BacklogBoardLoaded deleted = send(DeleteIssueBacklog{card});
    EXPECT_TRUE(std::get<BacklogBoardLoaded>(recorder->states().at(beforeDelete)).isLoading) << "busy first";
    EXPECT_FALSE(deleted.isLoading);
    EXPECT_FALSE(keysOf(deleted.sprints.at(0)).contains(key));
    EXPECT_EQ(deleted.sprints.at(0).totalIssueCount, count - 1);
    EXPECT_FALSE(jira->seed()->issue(key));

    // Uses the second card of the first load, because the first one has just been deleted.
    const BacklogBoardLoaded dragging = send(StartBacklogDragging{loaded.sprints.at(0).issues->at(1)});
    EXPECT_TRUE(dragging.isDragging);
    EXPECT_EQ(dragging.draggedIssue, loaded.sprints.at(0).issues->at(1));
    EXPECT_FALSE(send(CancelBacklogDrag{}).isDragging);
}

TEST_P(BacklogBoardBlocTest, ACardActionKeepsThePanesIssue)
{
    // The card sheet beside the lists acts on the pane's issue: a move, a flag or a delete of
    // another card, done or refused, must not forget it.
    struct Case
    {
        const char *what;
        // The event is built inside the loop, since it needs a card and a target list from that
        // round's own load.
        std::function<BacklogBoardEvent(const IssuePtr &, const BacklogBoardLoaded &)> event;
        bool refused = false;
    };
    const Case cases[] = {
        {"a move to a sprint", [](const IssuePtr &card, const BacklogBoardLoaded &s) { return ApplyBacklogDrag{card, s.sprints.at(2)}; }},
        {"a flag", [](const IssuePtr &card, const BacklogBoardLoaded &) { return AddOrRemoveFlagBacklog{card}; }},
        {"a delete", [](const IssuePtr &card, const BacklogBoardLoaded &) { return DeleteIssueBacklog{card}; }},
        {"a refused delete", [](const IssuePtr &card, const BacklogBoardLoaded &) { return DeleteIssueBacklog{card}; }, true},
    };
    // The rounds use up cards: from 8, the move leaves 7, the flag changes nothing and the delete
    // leaves 6, so the last round still has the two cards it needs.
    growBacklog(8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BacklogBoardLoaded loaded = load();
        ASSERT_GE(loaded.sprints.at(0).issues->size(), 2);
        const IssuePtr paned = loaded.sprints.at(0).issues->constFirst();
        const IssuePtr other = loaded.sprints.at(0).issues->at(1);
        // The fault is set on the other card's own path after the load, so only that card's delete
        // is refused.
        if (c.refused)
            jira->addFault("DELETE", QStringLiteral("/rest/api/{version}/issue/") + *other->key,
                           fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No permission"))));
        send(SetBacklogSecondPane{paned});
        const BacklogBoardLoaded after = send(c.event(other, loaded));
        // Checks both directions: a refused action must bring a message, and a successful one must
        // bring none.
        EXPECT_EQ(after.message.has_value(), c.refused) << after.message.value_or(QString()).toStdString();
        EXPECT_EQ(after.secondPaneIssue, paned);
    }
}

TEST_P(BacklogBoardBlocTest, WatchingAndUnwatchingAreEachSentToTheSite)
{
    const BacklogBoardLoaded loaded = load();
    const IssuePtr card = loaded.sprints.at(0).issues->constFirst();
    // Matching the end of the path leaves out the part before the key, which may differ between
    // deployments. The leading slash makes the whole key match, not just its tail.
    const QString watchers = u'/' + *card->key + QStringLiteral("/watchers");
    // Two turns cover both requests whatever the start: an unwatched card gives POST then DELETE,
    // a watched one DELETE then POST.
    for (int turn = 0; turn < 2; ++turn) {
        const bool watching = card->fields->watches && card->fields->watches->isWatching.value_or(false);
        send(WatchUnWatchBacklogIssue{card});
        ASSERT_TRUE(card->fields->watches);
        EXPECT_EQ(card->fields->watches->isWatching.value_or(false), !watching);
    }
    QList<QByteArray> methods;
    for (const auto &request : jira->requests())
        if (request.path.endsWith(watchers))
            methods << request.method;
    EXPECT_TRUE(methods.contains("POST")) << "a watch is written";
    EXPECT_TRUE(methods.contains("DELETE")) << "an unwatch is written";
}

TEST_P(BacklogBoardBlocTest, ARefreshTakesTheSitesIssueAndItsCardValues)
{
    const BacklogBoardLoaded loaded = load();
    const IssuePtr card = loaded.sprints.at(0).issues->at(1);
    const QString key = *card->key;
    // Changes the store behind the component's back, so the new summary can only come from asking
    // the site again.
    jira->seed()->issue(key)->at("fields").as_object()["summary"] = "Edited elsewhere";
    const BacklogBoardLoaded refreshed = send(EditBacklogIssue{card});
    // The card is read from the new state at the same index, so the refresh must also leave it in
    // its place.
    const IssuePtr shown = refreshed.sprints.at(0).issues->at(1);
    EXPECT_EQ(shown->key, key);
    EXPECT_EQ(shown->fields->summary, QStringLiteral("Edited elsewhere"));
    EXPECT_TRUE(shown->color);
    // Lists, order and counts are the same in both states, so equality has to look into the cards
    // to notice the change.
    EXPECT_NE(refreshed, loaded) << "a changed card is a new state";
}

TEST_P(BacklogBoardBlocTest, ClosedWhileTheSiteHoldsAnAnswerThenReleased)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/greenhopper/1.0/xboard/plan/backlog/data.json"),
                   fake_jira::Fault::normal().heldBy(hold));
    // Uses add() and not send(), which would wait for the component to finish while its answer is
    // being held.
    bloc->add(GetBacklogBoardData{trlBoard()});
    // Closing has to wait until the request has reached the site; otherwise the component might
    // close with nothing pending and the case would not be tested.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    recorder.reset();
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    EXPECT_FALSE(closing.isNull()) << "it waits for its request";
    // The component can end only once its answer arrives. The hold is shared with the fault, so
    // releasing it here lets that answer go.
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

// Parameterised tests need an instantiation to run; this one supplies the deployments on which
// cloud() and the user's identity depend.
TRELLIQ_BOTH_DEPLOYMENTS(BacklogBoardBlocTest);

} // namespace
