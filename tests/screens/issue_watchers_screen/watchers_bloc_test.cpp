/*
 * Drives WatchersBloc against a fake Jira site and checks its states, the requests it sends and
 * what the site stores. The fixture counts state changes, and send uses that count to wait until
 * an event has led to a state other than loading; the tests then read the current list through
 * loaded or names. Paging, failed requests, adding, removing and late answers are covered this way
 * on both deployments. Two plain tests check the composing and comparing of lists without a site.
 */
#include "issue_list_site.h"

#include "screens/issue_watchers_screen/watchers_bloc.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

class WatchersBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // The base goes first because the bloc is built on the api it prepares.
        IssueListSite::SetUp();
        bloc = makeBloc<WatchersBloc>(*api);
        // Loading states are counted too, which is why the test on late answers can expect exactly
        // two more after a search.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, [this] { ++emitted; });
    }
    // The bloc goes while the api it works on and the counter its signal writes to still exist.
    void TearDown() override { bloc.reset(); }

    QString searchPath() const { return cloud() ? QStringLiteral("/rest/api/3/user/search") : QStringLiteral("/rest/api/2/user/search"); }
    QList<fake_jira::RecordedRequest> searches() const { return jira->requestsTo(searchPath()); }

    /// Fills the site up to `total` users.
    void addUsers(int total)
    {
        auto &users = jira->seed()->users;
        // A copy, not a reference: push_back below may move the array's elements and leave a
        // reference dangling.
        const boost::json::object model = users.at(1).as_object();
        // Numbering goes on from the present size, so the new ids and addresses differ from each
        // other. A total at or below that size adds nothing.
        for (int i = int(users.size()); i < total; ++i) {
            boost::json::object user = model;
            const std::string n = std::to_string(i);
            user["accountId"] = "acc-" + n;
            user["name"] = "user" + n;
            user["key"] = "JIRAUSER2" + n;
            user["displayName"] = "User " + n;
            user["emailAddress"] = "user" + n + "@example.com";
            user["self"] = "{baseUrl}/rest/api/{api}/user?accountId=acc-" + n;
            users.push_back(user);
        }
    }

    /// Sends the event and waits until a state other than a loading one comes.
    void send(WatchersEvent event)
    {
        // Read before the event is added, so the state already there cannot end the wait, even if
        // the answer comes at once.
        const int before = emitted;
        bloc->add(std::move(event));
        // A failed ASSERT leaves only this helper and the test runs on, so tests check loaded()
        // before they use the list.
        ASSERT_TRUE(waitUntil([&] {
            return emitted > before && !std::holds_alternative<WatchersLoading>(bloc->state())
                   && !std::holds_alternative<WatcherLoading>(bloc->state());
        }));
    }

    // Points into the bloc's current state and is null for other states. The next state replaces
    // what it points to, so call it again after each event and copy a user that is needed longer.
    const WatchersLoaded *loaded() const { return std::get_if<WatchersLoaded>(&bloc->state()); }

    QStringList names() const
    {
        QStringList shown;
        if (const WatchersLoaded *list = loaded()) {
            for (const model::Watcher &user : list->users)
                shown << user.displayName.value_or(QString()) + (user.isWatching ? QStringLiteral("*") : QString());
        }
        return shown;
    }

    BlocPtr<WatchersBloc> bloc;
    int emitted = 0;
};

TEST_P(WatchersBlocTest, PagesFiftyAtATimeAndStopsAfterAShortPage)
{
    // 99 users make one full page of 50 and a short one of 49.
    addUsers(99);
    send(InitializeWatchersEvent{QStringLiteral("TRL-1"), std::nullopt, false});
    ASSERT_TRUE(loaded());
    // With no search text the site is asked for two quote characters, not for an empty string.
    EXPECT_EQ(searches().last().queryValue(cloud() ? QStringLiteral("query") : QStringLiteral("username")), QStringLiteral("''"));
    EXPECT_EQ(loaded()->users.size(), 50);

    // One page at a time: the second ask while the first runs sends nothing.
    bloc->add(FetchMoreUsersEvent{});
    bloc->add(FetchMoreUsersEvent{});
    send(FetchMoreUsersEvent{});
    // send returns at the first state that is not loading, so this waits on for the whole list, 50
    // + 49. Three asks were queued, yet only one request joins the opening one.
    ASSERT_TRUE(waitUntil([&] { return loaded() && loaded()->users.size() == 99; }));
    EXPECT_EQ(searches().size(), 2);
    EXPECT_EQ(searches().last().queryValue(QStringLiteral("startAt")), QStringLiteral("50"));
    EXPECT_EQ(searches().last().queryValue(QStringLiteral("maxResults")), QStringLiteral("50"));

    // 49 came: no further page until the next opening.
    bloc->add(FetchMoreUsersEvent{});
    // The count goes from 2 to 3 through this opening alone: the ask before it sent nothing, and
    // paging starts again at 0.
    send(InitializeWatchersEvent{std::nullopt, std::nullopt, true});
    EXPECT_EQ(searches().size(), 3);
    EXPECT_EQ(searches().last().queryValue(QStringLiteral("startAt")), QStringLiteral("0"));
}

TEST_P(WatchersBlocTest, AFailedPageIsAskedForAgain)
{
    addUsers(120);
    send(InitializeWatchersEvent{QStringLiteral("TRL-1"), std::nullopt, false});
    // The fault answers once, so the next ask for the same page gets through.
    jira->addFault("GET", searchPath(),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    send(FetchMoreUsersEvent{});
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->users.size(), 50) << "the lists as they were";
    // A failed page does not move the offset: startAt is 50 again, and the full page that comes
    // makes 100 users.
    send(FetchMoreUsersEvent{});
    EXPECT_EQ(searches().last().queryValue(QStringLiteral("startAt")), QStringLiteral("50"));
    EXPECT_EQ(loaded()->users.size(), 100);
}

TEST_P(WatchersBlocTest, AddsAndRemovesInPlace)
{
    send(InitializeWatchersEvent{QStringLiteral("TRL-1"), std::nullopt, false});
    ASSERT_TRUE(loaded());
    const QStringList before = names();
    // The last user of the list is not yet a watcher.
    const int row = int(loaded()->users.size()) - 1;
    // Copied, since the states that follow replace the list it stands in.
    const model::Watcher newcomer = loaded()->users.at(row);
    ASSERT_FALSE(newcomer.isWatching);
    send(AddWatcherEvent{newcomer});
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->success, std::optional<bool>(true));
    EXPECT_EQ(loaded()->isAdd, std::optional<bool>(true));
    EXPECT_TRUE(loaded()->users.at(row).isWatching) << "turned on where it stood";
    EXPECT_TRUE(loaded()->watchers.contains(newcomer));
    const auto &stored = jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").at("watches").at("watchers").as_array();
    // Cloud knows a user by accountId, the other deployment by name, so the stored watchers are
    // searched by the matching field.
    const std::string id = (cloud() ? newcomer.accountId : newcomer.name).value_or(QString()).toStdString();
    bool kept = false;
    for (const auto &watcher : stored)
        kept = kept || watcher.at(cloud() ? "accountId" : "name").as_string() == id;
    EXPECT_TRUE(kept) << "the site keeps the new watcher";

    // The row is read again and now carries its mark; afterwards the user is gone from the
    // watchers but still stands in the same row.
    send(DeleteWatcherEvent{loaded()->users.at(row)});
    EXPECT_FALSE(loaded()->users.at(row).isWatching);
    EXPECT_FALSE(loaded()->watchers.contains(newcomer));
    EXPECT_EQ(loaded()->isAdd, std::optional<bool>(false));

    // Opened again, the list is composed anew: watchers first, each once.
    send(InitializeWatchersEvent{QStringLiteral("TRL-1"), std::nullopt, false});
    const QStringList again = names();
    // The same number of rows as at the first opening shows that adding and removing left no extra
    // entry behind.
    EXPECT_EQ(again.size(), before.size());
    for (const QString &name : again)
        EXPECT_EQ(again.count(name), 1) << name.toStdString();
}

TEST_P(WatchersBlocTest, AFailedAddKeepsTheLists)
{
    send(InitializeWatchersEvent{QStringLiteral("TRL-1"), std::nullopt, false});
    const model::Watcher user = loaded()->users.last();
    jira->addFault("POST", QStringLiteral("/rest/api/{version}/issue/TRL-1/watchers"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("no"))));
    send(AddWatcherEvent{user});
    ASSERT_TRUE(loaded());
    // A refused add also ends in a loaded state: success is false and the lists come along, so the
    // screen keeps its rows.
    EXPECT_EQ(loaded()->success, std::optional<bool>(false));
    EXPECT_FALSE(loaded()->users.last().isWatching);
}

TEST_P(WatchersBlocTest, OpeningAnotherIssueDropsTheFirstOnesLateAnswers)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/{version}/issue/TRL-1/watchers"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(InitializeWatchersEvent{QStringLiteral("TRL-1"), std::nullopt, false});
    // The request for TRL-1 must have reached the site before TRL-2 is opened, or there would be
    // no late answer to drop.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    send(InitializeWatchersEvent{QStringLiteral("TRL-2"), std::nullopt, false});
    ASSERT_TRUE(loaded());
    const QStringList second = names();
    const int before = emitted;
    hold->release();
    // A request after the release: the late answer is in by its end.
    send(SearchForAUserEvent{QString()});
    EXPECT_EQ(names(), second);
    EXPECT_EQ(emitted, before + 2) << "the search's own loading and list, nothing of TRL-1";
    const auto &watchers = jira->seed()->issue(QStringLiteral("TRL-2"))->at("fields").at("watches").at("watchers").as_array();
    // Compared with what the site stores for TRL-2, so watchers of TRL-1 mixed into the list would
    // show up here.
    EXPECT_EQ(loaded()->watchers.size(), qsizetype(watchers.size()));
}

TEST(WatchersCompose, PutsMatchingWatchersFirstAndEachUserOnce)
{
    const auto user = [](const char *name, const char *display, bool watching) {
        model::Watcher watcher;
        // Each user gets an address of their own, because that is what tells people apart.
        watcher.self = QStringLiteral("s/") + QLatin1String(name);
        watcher.name = QLatin1String(name);
        watcher.displayName = QLatin1String(display);
        watcher.isWatching = watching;
        return watcher;
    };
    const QList<model::Watcher> users{user("ann", "Ann", false), user("bob", "Bob", false), user("cy", "Cy", false)};
    const QList<model::Watcher> watchers{user("bob", "Bob", true), user("dee", "Dee Watcher", true)};
    QStringList order;
    for (const model::Watcher &w : WatchersBloc::compose(users, watchers, QString()))
        order << w.name.value_or(QString()) + (w.isWatching ? "*" : "");
    // Bob is both a site user and a watcher: he comes once, at the head, with the watcher's mark.
    // Dee is no site user but still stands before those who do not watch.
    EXPECT_EQ(order, (QStringList{"bob*", "dee*", "ann", "cy"}));
    order.clear();
    // A watcher matched by the search text stays even when no site user matches.
    for (const model::Watcher &w : WatchersBloc::compose({}, watchers, QStringLiteral("WATCH")))
        order << w.name.value_or(QString());
    // "WATCH" is found in "Dee Watcher" whatever the case, while Bob's name lacks it and he drops
    // out.
    EXPECT_EQ(order, QStringList{"dee"});
}

TRELLIQ_BOTH_DEPLOYMENTS(WatchersBlocTest);

// Two lists of rows are the same state only with the same people in the same order, each
// with the same eye: a toggled eye is a new state to show.
TEST(WatchersSameList, TellsPeopleOrderAndEyesApart)
{
    model::JiraUser ann, ben;
    // A person is told by the address of their record.
    ann.self = QStringLiteral("https://jira.example.com/rest/api/2/user?accountId=acc-ann");
    ben.self = QStringLiteral("https://jira.example.com/rest/api/2/user?accountId=acc-ben");
    const model::Watcher annWatching(ann, true), annNot(ann, false), benWatching(ben, true);
    // The uneven pair is there because comparing only the rows both lists have would call them the
    // same.
    const struct
    {
        QList<model::Watcher> a, b;
        bool same;
    } cases[] = {
        {{annWatching, benWatching}, {annWatching, benWatching}, true},
        {{}, {}, true},
        {{annWatching}, {annWatching, benWatching}, false},
        {{annWatching, benWatching}, {benWatching, annWatching}, false},
        {{annWatching}, {annNot}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(watchers_detail::sameList(c.a, c.b), c.same) << c.a.size() << " and " << c.b.size();
}

} // namespace
