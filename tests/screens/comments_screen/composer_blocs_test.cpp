/*
 * Tests the components behind the comment composer: the roles a comment can be limited to, the
 * canned responses and the search for users to mention. Each test adds an event to a component,
 * waits for a number of recorded states, and then checks the final state and the request the fake
 * Jira received. The mention search also waits on the manual clock, so its tests let a queued
 * event run before they advance the time. The last test needs no site, because it turns given
 * search states straight into what the mention panel shows.
 */
#include "comments_site.h"

#include "screens/comments_screen/bloc/assignee_bloc.h"
#include "screens/comments_screen/bloc/canned_bloc.h"
#include "screens/comments_screen/bloc/visibility_bloc.h"
#include "screens/comments_screen/view/mention_adapter.h"

#include "support/await.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

using namespace comments;
using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

// A role without a name gives an empty string and is not skipped, so the result has as many
// entries as there are roles.
QStringList roleNames(const QList<model::RolesModel> &roles)
{
    QStringList names;
    for (const auto &role : roles)
        names << role.name.value_or(QString());
    return names;
}

class VisibilityBlocTest : public CommentsSite
{
};

TEST_P(VisibilityBlocTest, TheProjectsRolesThenAFailureKeepingThem)
{
    auto &bloc = keep(makeBloc<VisibilityBloc>(*api));
    // Records the states from here on; the state the component starts with is not among them. One
    // request therefore gives two, loading and then its outcome.
    StateRecorder recorder(bloc);
    bloc.add(RequestVisibilty{QStringLiteral("TRL-1")});
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_TRUE(std::holds_alternative<VisibilityLoading>(recorder.states()[0]));
    const auto *loaded = std::get_if<VisibilityLoaded>(&bloc.state());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(roleNames(loaded->roles),
              QStringList({"Administrators", "Developers", "Observers", "Contractors", "Support"}));
    // The request carries the project's key, TRL, taken from the issue key TRL-1.
    EXPECT_EQ(jira->requests().last().path, QStringLiteral("/rest/projectconfig/latest/roles/TRL"));

    // Opening the list again fetches again; a project that is not there fails.
    bloc.add(RequestVisibilty{QStringLiteral("NOPE-1")});
    // The recorder counts across both requests: two states from the first and two from this one.
    ASSERT_TRUE(recorder.waitForCount(4));
    const auto *error = std::get_if<ErrorLoadingVisibility>(&bloc.state());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.startsWith(u"Error ")) << error->message.toStdString();
    // The roles are kept apart from the state, which at this point holds just the error.
    EXPECT_EQ(bloc.roles().size(), 5) << "the last loaded roles stay";
}

class CannedBlocTest : public CommentsSite
{
protected:
    // Created on first use, as the api is not ready when the fixture is constructed. Later calls
    // return the same component, so values left by one search can be seen after the next.
    CannedBloc &bloc()
    {
        if (!m_bloc)
            m_bloc = &keep(makeBloc<CannedBloc>(*api, [this] { return jira->baseUrl().toString(); }));
        return *m_bloc;
    }
    void search(const QString &issueKey, const QString &query)
    {
        // A new recorder for every search starts its count at zero, so the wait is for this
        // search's loading state and outcome. A failed ASSERT leaves this helper but not the test
        // that called it.
        StateRecorder recorder(bloc());
        bloc().add(RequestCannedResponse{issueKey, query});
        ASSERT_TRUE(recorder.waitForCount(2));
    }
    QStringList titles()
    {
        QStringList list;
        // std::get throws if the last search did not end in loaded responses, so a test that
        // expects a failure must not call this.
        for (const auto &response : std::get<CannedResponseLoaded>(bloc().state()).cannedResponses)
            list << response.title.value_or(QString());
        return list;
    }

private:
    CannedBloc *m_bloc = nullptr;
};

// The issue's values are compared with the stored issue itself and not with fixed texts. The
// second part narrows the three responses to one and checks that the typed text was sent to the
// site as the query.
TEST_P(CannedBlocTest, TheResponsesWithTheIssuesValues)
{
    search(QStringLiteral("SD-1"), QString());
    ASSERT_TRUE(std::holds_alternative<CannedResponseLoaded>(bloc().state()));
    EXPECT_EQ(titles(), QStringList({"Greeting", "Request resolved", "Need more details"}));
    const CannedIssueValues &values = bloc().values();
    const boost::json::object *stored = jira->seed()->issue(QStringLiteral("SD-1"));
    ASSERT_TRUE(stored);
    const auto &fields = stored->at("fields").as_object();
    const auto text = [](const boost::json::value &value) { return QString::fromStdString(std::string(value.as_string())); };
    EXPECT_EQ(values.summary, text(fields.at("summary")));
    // The expected name differs by deployment: empty on Cloud, the stored user name on Data
    // Center.
    EXPECT_EQ(values.reporterName, cloud() ? QString() : text(fields.at("reporter").at("name"))) << "Cloud has no user names";
    EXPECT_FALSE(values.status.isEmpty());
    EXPECT_EQ(values.requestUrl, jira->baseUrl().toString() + QStringLiteral("/browse/SD-1"));

    search(QStringLiteral("SD-1"), QStringLiteral("greet"));
    EXPECT_EQ(titles(), QStringList({"Greeting"}));
    EXPECT_EQ(jira->requests().last().queryValue(QStringLiteral("query")), QStringLiteral("greet"));
}

TEST_P(CannedBlocTest, FailuresGiveTheirTextsAndAFailedIssueReadClearsTheValues)
{
    // Fills the values first. Without a successful search before the failures, the empty summary
    // at the end would prove nothing.
    search(QStringLiteral("SD-1"), QString());
    ASSERT_FALSE(bloc().values().summary.isEmpty());
    struct Case
    {
        const char *name;
        QString issueKey;
        QString message;
    };
    const Case cases[] = {
        {"project without a service desk", QStringLiteral("TRL-1"), QStringLiteral("Canned Responses are not available")},
        {"project that is not there", QStringLiteral("NOPE-1"), QStringLiteral("The project does not exist.")},
    };
    // The order counts: the checks after the loop read what the last case, NOPE-1, left behind.
    // The summary is cleared then, but the request's address is still built from the key that was
    // asked for.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        search(c.issueKey, QString());
        const auto *error = std::get_if<ErrorLoadingCannedResponse>(&bloc().state());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, c.message);
    }
    EXPECT_EQ(bloc().values().summary, QString()) << "the previous issue's values are gone";
    EXPECT_EQ(bloc().values().requestUrl, jira->baseUrl().toString() + QStringLiteral("/browse/NOPE-1"));
}

TEST_P(CannedBlocTest, TheNewestSearchDecides)
{
    // Holds the answer of the first search alone, so the second one, to the same path, can
    // overtake it.
    auto older = hold("GET", QStringLiteral("/rest/servicedesk/canned-responses/1/search/SD"));
    // Not handed to keep(), because the test has to close this component itself before it looks at
    // the states.
    auto component = makeBloc<CannedBloc>(*api, [this] { return jira->baseUrl().toString(); });
    StateRecorder recorder(*component);
    component->add(RequestCannedResponse{QStringLiteral("SD-1"), QStringLiteral("g")});
    // The older search must have reached the site before the newer one is added, or there would be
    // no late answer to test.
    ASSERT_TRUE(waitUntil([&] { return older->heldCount() == 1; }));
    component->add(RequestCannedResponse{QStringLiteral("SD-1"), QStringLiteral("need")});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<CannedResponseLoaded>(component->state()); }));
    // The late answer is let go only after the newer search has been shown. The component is then
    // closed and awaited, so the states counted below are final.
    older->release();
    QPointer<QObject> closing(component.get());
    component.reset();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    // Two searches, yet three states and not four: the older one ends without showing a result. A
    // fourth state would be its late answer replacing the newer one.
    ASSERT_EQ(recorder.states().size(), 3u);
    const auto &shown = std::get<CannedResponseLoaded>(recorder.states().back());
    ASSERT_EQ(shown.cannedResponses.size(), 1);
    EXPECT_EQ(shown.cannedResponses.first().title, QStringLiteral("Need more details"));
}

class AssigneeBlocTest : public CommentsSite
{
protected:
    AssigneeBloc &bloc()
    {
        if (!m_bloc)
            m_bloc = &keep(makeBloc<AssigneeBloc>(*api, clock));
        return *m_bloc;
    }
    /// Cloud's mention search; Data Center has no internal resources and searches the users
    /// who may see the issue.
    QString mentionPath() const
    {
        return cloud() ? QStringLiteral("/rest/internal/2/user/mention/search") : QStringLiteral("/rest/api/2/user/viewissue/search");
    }
    // Counts the requests that reached the site, which is how the tests tell a search that is
    // still waiting from one that was sent.
    int searches() const { return countOf("GET", mentionPath()); }
    // Throws for a user without a display name, so it also checks that each user found has one.
    static QStringList displayNames(const boost::json::array &users)
    {
        QStringList names;
        for (const auto &user : users)
            names << QString::fromStdString(std::string(user.at("displayName").as_string()));
        return names;
    }
    /// Lets the queued events reach the debounce.
    void settle() { QCoreApplication::processEvents(); }

private:
    AssigneeBloc *m_bloc = nullptr;
};

// The three words come 100 ms apart, and after the loop 100 ms have passed since "ale". Moving on
// by debounceMs - 101 makes that debounceMs - 1, and nothing may be sent yet. One more millisecond
// completes the wait, and a single search goes out with the last word.
TEST_P(AssigneeBlocTest, OneSearchForTheLastWordHalfASecondAfterIt)
{
    StateRecorder recorder(bloc());
    for (const char *word : {"a", "al", "ale"}) {
        bloc().add(RequestAllUsers{QStringLiteral("TRL-1"), QString::fromLatin1(word), false, QString()});
        // The event has to be handled before the clock moves, or its wait would start from a later
        // time than the one at which the word was typed.
        settle();
        clock.advanceMs(100);
    }
    clock.advanceMs(AssigneeBloc::debounceMs - 101);
    settle();
    EXPECT_EQ(searches(), 0);
    // Not even a loading state is shown while the search is still waiting for the typing to stop.
    EXPECT_TRUE(recorder.states().empty());
    clock.advanceMs(1);
    ASSERT_TRUE(recorder.waitForCount(2));
    ASSERT_EQ(searches(), 1);
    const auto request = jira->requestsTo(mentionPath()).first();
    // The two deployments take the typed text under different parameter names.
    EXPECT_EQ(request.queryValue(cloud() ? QStringLiteral("query") : QStringLiteral("username")), QStringLiteral("ale"));
    EXPECT_EQ(request.queryValue(QStringLiteral("issueKey")), QStringLiteral("TRL-1"));
    EXPECT_EQ(request.queryValue(QStringLiteral("maxResults")), QStringLiteral("6"));
    const auto *loaded = std::get_if<AllUsersLoaded>(&bloc().state());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(displayNames(loaded->users), QStringList({"Alex Rivera"}));
    // The users as Jira sent them: on Cloud with account ids, on Data Center with names.
    EXPECT_EQ(loaded->users.at(0).as_object().contains(cloud() ? "accountId" : "name"), true);
}

// An empty word is not treated as nothing to do: it goes through the same wait and brings every
// user the site offers for the issue.
TEST_P(AssigneeBlocTest, AnEmptyWordSearchesToo)
{
    StateRecorder recorder(bloc());
    bloc().add(RequestAllUsers{QStringLiteral("TRL-1"), QString(), false, QString()});
    settle();
    clock.advanceMs(AssigneeBloc::debounceMs);
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_EQ(displayNames(std::get<AllUsersLoaded>(bloc().state()).users),
              QStringList({"Demo User", "Alex Rivera", "Sam Okafor"}));
}

TEST_P(AssigneeBlocTest, AnOlderSearchAnsweringLateIsDropped)
{
    // Applies to the first matching answer, so the search for "sam" is held and the one for "alex"
    // passes.
    auto older = hold("GET", mentionPath());
    auto component = makeBloc<AssigneeBloc>(*api, clock);
    StateRecorder recorder(*component);
    component->add(RequestAllUsers{QStringLiteral("TRL-1"), QStringLiteral("sam"), false, QString()});
    settle();
    clock.advanceMs(AssigneeBloc::debounceMs);
    // The first search is already past its wait and at the site, so the second word can't simply
    // replace it before it is sent. Its answer has to be dropped when it arrives.
    ASSERT_TRUE(waitUntil([&] { return older->heldCount() == 1; }));
    component->add(RequestAllUsers{QStringLiteral("TRL-1"), QStringLiteral("alex"), false, QString()});
    settle();
    clock.advanceMs(AssigneeBloc::debounceMs);
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<AllUsersLoaded>(component->state()); }));
    older->release();
    QPointer<QObject> closing(component.get());
    component.reset();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    // Loading twice and one result. The late answer for "sam" would have been a fourth state and
    // would have replaced the user shown.
    ASSERT_EQ(recorder.states().size(), 3u);
    EXPECT_EQ(displayNames(std::get<AllUsersLoaded>(recorder.states().back()).users), QStringList({"Alex Rivera"}));
}

// With the flag set, the search goes by the project key in the last argument, and the issue key
// may be empty. Both deployments use the same path here, unlike the mention search, though the
// name of the text parameter still differs.
TEST_P(AssigneeBlocTest, TheFormEditorSearchesTheProjectsUsers)
{
    StateRecorder recorder(bloc());
    bloc().add(RequestAllUsers{QString(), QStringLiteral("sam"), true, QStringLiteral("TRL")});
    settle();
    clock.advanceMs(AssigneeBloc::debounceMs);
    ASSERT_TRUE(recorder.waitForCount(2));
    const auto request = jira->requestsTo(QStringLiteral("/rest/api/2/user/viewissue/search")).first();
    EXPECT_EQ(request.queryValue(QStringLiteral("projectKey")), QStringLiteral("TRL"));
    EXPECT_EQ(request.queryValue(cloud() ? QStringLiteral("query") : QStringLiteral("username")), QStringLiteral("sam"));
    EXPECT_EQ(displayNames(std::get<AllUsersLoaded>(bloc().state()).users), QStringList({"Sam Okafor"}));

    // Sam may not see OPS, so nobody of that name is offered there.
    bloc().add(RequestAllUsers{QString(), QStringLiteral("sam"), true, QStringLiteral("OPS")});
    settle();
    clock.advanceMs(AssigneeBloc::debounceMs);
    // Counts on from the first search: two states from each. Finding nobody is a loaded state with
    // an empty list and not an error.
    ASSERT_TRUE(recorder.waitForCount(4));
    EXPECT_TRUE(std::get<AllUsersLoaded>(bloc().state()).users.empty());
}

TEST_P(AssigneeBlocTest, AFailedSearchIsAnErrorState)
{
    // Added before the search is asked for, so the first request already meets the failure.
    jira->addFault("GET", mentionPath(),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("boom"))));
    StateRecorder recorder(bloc());
    bloc().add(RequestAllUsers{QStringLiteral("TRL-1"), QStringLiteral("a"), false, QString()});
    settle();
    clock.advanceMs(AssigneeBloc::debounceMs);
    ASSERT_TRUE(recorder.waitForCount(2));
    EXPECT_TRUE(std::holds_alternative<AllUsersLoading>(recorder.states().front()));
    const auto *failed = std::get_if<ErrorLoadingAllUsers>(&bloc().state());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, QStringLiteral("boom")) << "the failure's own words";
}

// What a composer's mention panel is shown of each state of the search.
TEST(MentionAdapterTest, ThePanelShowsTheSearchItsFailureOrAtMostFourUsers)
{
    // Six users are two more than the panel shows. They are numbered in order, so the check on the
    // first entry tells that the panel keeps the start of the list.
    boost::json::array six;
    for (int i = 0; i < 6; ++i)
        six.push_back(boost::json::object{{"displayName", "User " + std::to_string(i)}});
    struct Case
    {
        const char *name;
        AssigneeState state;
        QString kind;
        int users;
        QString message;
        bool offered;
    };
    // The panel is offered while searching, on failure and when users were found. Before any
    // search and when nobody was found it stays away, although the latter still counts as
    // "Loaded".
    const Case cases[] = {
        {"before any search", AssigneeInitial{}, QStringLiteral("Initial"), 0, QString(), false},
        {"searching", AllUsersLoading{}, QStringLiteral("Loading"), 0, QString(), true},
        {"failed", ErrorLoadingAllUsers{QStringLiteral("Forbidden")}, QStringLiteral("Failed"), 0, QStringLiteral("Forbidden"), true},
        {"nobody found", AllUsersLoaded{}, QStringLiteral("Loaded"), 0, QString(), false},
        {"six found", AllUsersLoaded{six}, QStringLiteral("Loaded"), 4, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Called on the class with a bare state, so no component, clock or site is involved and
        // the test runs once, without a deployment.
        const StateView view = MentionAdapter::viewOf(c.state);
        EXPECT_EQ(view.kind, c.kind);
        // The panel reads its own kind: none before any search.
        EXPECT_EQ(view.data.value(QStringLiteral("kind")).toString(), c.kind == u"Initial" ? QString() : c.kind);
        // A key the view does not have reads as an empty list, an empty text or false. A state may
        // therefore leave out what does not apply to it and still meet the expectations.
        const QVariantList users = view.data.value(QStringLiteral("users")).toList();
        EXPECT_EQ(users.size(), c.users);
        if (!users.isEmpty())
            EXPECT_EQ(users.first().toMap().value(QStringLiteral("displayName")).toString(), QStringLiteral("User 0"));
        EXPECT_EQ(view.data.value(QStringLiteral("message")).toString(), c.message);
        EXPECT_EQ(view.data.value(QStringLiteral("offered")).toBool(), c.offered);
    }
}

// Each fixture needs its own instantiation. The mention panel's test is a plain TEST and has none.
TRELLIQ_BOTH_DEPLOYMENTS(VisibilityBlocTest);
TRELLIQ_BOTH_DEPLOYMENTS(CannedBlocTest);
TRELLIQ_BOTH_DEPLOYMENTS(AssigneeBlocTest);

} // namespace
