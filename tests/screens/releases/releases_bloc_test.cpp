// The releases component on the fake Cloud site: loads, searches, the four
// version requests, and answers that meet each other.
#include "../issues_list_screen/issue_list_site.h"

#include "screens/releases/bloc/releases_bloc.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <QPointer>

#include <boost/json.hpp>

using testing_support::waitUntil;
using fake_jira::Fault;
using fake_jira::FakeResponse;

namespace {

// Holds a bloc on the fake site and a recorder of the states it emits. Tests send events through
// settle() when they want the result, or through add() with a held answer when they want to look
// at the bloc in the middle of a request.
class ReleasesBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<ReleasesBloc>(*api);
        // Attached before the first event, so the list begins with the first emitted state; the
        // initial state is not in it.
        recorder = std::make_unique<testing_support::StateRecorder<ReleasesBloc>>(*bloc);
    }

    void TearDown() override
    {
        // The recorder was made on `*bloc`, so it goes before the bloc does.
        recorder.reset();
        // Resetting the pointer does not destroy a bloc whose handlers still run. The QPointer
        // turns null only on real destruction, so the wait keeps the site in place until then.
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    /// Sends the event and waits until its handler and every other but `stillRunning` have ended.
    void settle(ReleasesEvent event, int stillRunning = 0)
    {
        bloc->add(std::move(event));
        // Lets the new event start. Without this the count could still equal `stillRunning` from
        // before, and the wait would end before the handler had begun.
        QCoreApplication::processEvents();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == stillRunning; }));
    }

    // In any other state this returns an empty value instead of throwing. Expectations of an empty
    // list or an absent message therefore hold there too and need a check of the state beside
    // them. The reference points into the bloc's current state, so copy what must outlast the next
    // event.
    const ReleasesLoaded &loaded() const
    {
        static const ReleasesLoaded none;
        const auto *state = std::get_if<ReleasesLoaded>(&bloc->state());
        return state ? *state : none;
    }

    // Keeps the order of the list, so comparing names also checks the sorting.
    static QStringList names(const QList<model::VersionModel> &versions)
    {
        QStringList shown;
        for (const auto &v : versions)
            shown << v.name;
        return shown;
    }

    /// The kinds of the recorded states, by their place in ReleasesState.
    QList<std::size_t> kinds() const
    {
        QList<std::size_t> list;
        for (const auto &state : recorder->states())
            list << state.index();
        return list;
    }

    // Call this before sending the event. The site then keeps its answer to one matching request
    // until release(), and later requests on the same path are answered at once. Wait for
    // heldCount() to reach 1 to know the request has arrived.
    std::shared_ptr<fake_jira::AnswerHold> hold(const QByteArray &method, const QString &path)
    {
        auto held = std::make_shared<fake_jira::AnswerHold>();
        jira->addFault(method, path, Fault::normal().heldBy(held).times(1));
        return held;
    }

    // Positions of the alternatives in the ReleasesState variant; they must follow any change in
    // its order.
    static constexpr std::size_t kLoading = 1, kCreating = 2, kUpdating = 3, kLoaded = 4, kError = 5;
    const QString versionsPath = QStringLiteral("/rest/api/3/project/TRL/versions");

    BlocPtr<ReleasesBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<ReleasesBloc>> recorder;
};

TEST_P(ReleasesBlocTest, LoadsTheProjectsVersionsInTheServersOrder)
{
    EXPECT_TRUE(std::holds_alternative<ReleasesInitial>(bloc->state()));
    settle(LoadReleases{QStringLiteral("TRL")});
    EXPECT_EQ(kinds(), (QList<std::size_t>{kLoading, kLoaded}));
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.0", "1.1"}));
    // With no query and the starting choice of statuses nothing is filtered out.
    EXPECT_EQ(loaded().filteredVersions, loaded().versions);
    EXPECT_EQ(loaded().versions.first().startDate, QDate(2026, 1, 5));
    EXPECT_FALSE(loaded().actionMessageKey);
    ASSERT_EQ(jira->requestsTo(versionsPath).size(), 1);

    // A failed load keeps the versions: a later search shows them again.
    jira->addFault("GET", versionsPath, Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    settle(LoadReleases{QStringLiteral("TRL")});
    ASSERT_TRUE(std::holds_alternative<ReleasesError>(bloc->state()));
    // The message is built from the status; the site's own text, "down", does not appear in it.
    EXPECT_EQ(std::get<ReleasesError>(bloc->state()).message, QStringLiteral("The request failed with status code 500"));
    settle(SearchReleases{QStringLiteral("1.1")});
    EXPECT_EQ(names(loaded().filteredVersions), QStringList{"1.1"});
    EXPECT_EQ(loaded().searchQuery, QStringLiteral("1.1"));
}

TEST_P(ReleasesBlocTest, ASearchWhileLoadingShowsWhatIsHeldThenTheAnswerNarrowed)
{
    auto held = hold("GET", versionsPath);
    bloc->add(LoadReleases{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    bloc->add(SearchReleases{QStringLiteral("1.1")});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<ReleasesLoaded>(bloc->state()); }));
    // Nothing has been loaded yet, so the search can only show an empty list, but its query is
    // kept for the answer to come.
    EXPECT_TRUE(loaded().versions.isEmpty());
    EXPECT_EQ(loaded().searchQuery, QStringLiteral("1.1"));
    held->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.0", "1.1"}));
    EXPECT_EQ(names(loaded().filteredVersions), QStringList{"1.1"});
    // Loading, then the search's empty list, then the load's answer narrowed by the query.
    EXPECT_EQ(kinds(), (QList<std::size_t>{kLoading, kLoaded, kLoaded}));

    // A search or a status choice that changes nothing emits nothing.
    const std::size_t before = recorder->states().size();
    settle(SearchReleases{QStringLiteral("1.1")});
    // All three statuses are what a new bloc starts with, so this choice changes nothing.
    settle(UpdateReleasesFilters{{ReleasesFilter::unreleased, ReleasesFilter::released, ReleasesFilter::archived}});
    EXPECT_EQ(recorder->states().size(), before);
    // Query and status apply together: the query leaves only 1.1, and the status choice then
    // removes it.
    settle(UpdateReleasesFilters{{ReleasesFilter::released}});
    EXPECT_TRUE(loaded().filteredVersions.isEmpty()) << "1.1 is unreleased";
}

TEST_P(ReleasesBlocTest, UpdatesOutsideTheLoadedListSendNothing)
{
    model::VersionModel version;
    // The update is tried in three states: before any load, after a failed load and during a
    // running one. The single check at the end covers all three.
    version.id = QStringLiteral("10200");
    settle(UpdateVersion{version, {}, {}, {}, {}, true});
    jira->addFault("GET", versionsPath, Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    settle(LoadReleases{QStringLiteral("TRL")});
    settle(UpdateVersion{version, {}, {}, {}, {}, true});
    auto held = hold("GET", versionsPath);
    bloc->add(LoadReleases{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    // The one handler still running is the held load.
    settle(UpdateVersion{version, {}, {}, {}, {}, true}, 1);
    held->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/3/version/10200")).isEmpty());
}

TEST_P(ReleasesBlocTest, CreateChangeAndDeleteEachEndWithTheirMessage)
{
    settle(LoadReleases{QStringLiteral("TRL")});
    settle(CreateVersion{QStringLiteral("10000"), QStringLiteral("2.0"), QStringLiteral("Next"), {}, QDate(2026, 9, 1)});
    // Skips the two states of the load above.
    EXPECT_EQ(kinds().mid(2), (QList<std::size_t>{kCreating, kLoaded}));
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.0", "1.1", "2.0"}));
    EXPECT_EQ(loaded().actionMessageKey, QStringLiteral("release_created_success"));
    EXPECT_EQ(loaded().actionVersionName, QStringLiteral("2.0"));
    const model::VersionModel created = loaded().versions.last();
    EXPECT_EQ(created.releaseDate, QDate(2026, 9, 1));
    EXPECT_FALSE(created.startDate);
    EXPECT_FALSE(created.released) << "the site answers the flags it was not sent";
    const auto sent = bodyOf(jira->requestsTo(QStringLiteral("/rest/api/3/version")).last());
    // The start date was left empty and is absent from the body, not sent as null. Member order
    // counts too, as the serialized text is compared.
    EXPECT_EQ(boost::json::serialize(sent), R"({"projectId":"10000","name":"2.0","description":"Next","releaseDate":"2026-09-01"})");

    // A release marks it in place; the list shows the change while it runs.
    auto held = hold("PUT", QStringLiteral("/rest/api/3/version/") + created.id);
    // Fields left empty mean "unchanged": only the release date and the released flag appear in
    // the body checked below.
    bloc->add(UpdateVersion{created, {}, {}, QDate(2026, 9, 2), true, {}});
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    // An update stays in the loaded state and marks the version in it, unlike a delete, which
    // passes through the updating state.
    EXPECT_TRUE(loaded().isUpdating);
    EXPECT_EQ(loaded().updatingVersionId, created.id);
    // Starting a change clears the message left by the create.
    EXPECT_FALSE(loaded().actionMessageKey);
    held->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_FALSE(loaded().isUpdating);
    EXPECT_FALSE(loaded().updatingVersionId);
    EXPECT_EQ(loaded().actionMessageKey, QStringLiteral("release_marked_released_success"));
    EXPECT_TRUE(loaded().versions.last().released);
    EXPECT_EQ(loaded().versions.last().releaseDate, QDate(2026, 9, 2));
    EXPECT_EQ(boost::json::serialize(bodyOf(jira->requestsTo(QStringLiteral("/rest/api/3/version/") + created.id).last())),
              R"({"releaseDate":"2026-09-02","released":true})");

    // A failed change shows the list as it was, without a message.
    const std::size_t before = recorder->states().size();
    jira->addFault("PUT", QStringLiteral("/rest/api/3/version/") + created.id,
                   Fault::answer(FakeResponse::jiraError(400, QStringLiteral("no"))).times(1));
    // A copy, since loaded() refers to a state that the next event replaces.
    const ReleasesLoaded shown = loaded();
    settle(UpdateVersion{loaded().versions.last(), {}, {}, {}, {}, true});
    // One state shows the change as running, the second puts the old list back.
    EXPECT_EQ(recorder->states().size(), before + 2);
    EXPECT_EQ(loaded().versions, shown.versions);
    EXPECT_FALSE(loaded().actionMessageKey);
    EXPECT_FALSE(loaded().isUpdating);

    settle(DeleteVersion{loaded().versions.last()});
    // Starts after the two states of the failed change, so only those of the delete are compared.
    EXPECT_EQ(kinds().mid(int(before) + 2), (QList<std::size_t>{kUpdating, kLoaded}));
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.0", "1.1"}));
    EXPECT_EQ(loaded().actionMessageKey, QStringLiteral("release_deleted_success"));
    EXPECT_EQ(loaded().actionVersionName, QStringLiteral("2.0"));
}

// A refused create keeps the list shown and carries the site's message; the
// next state clears it.
TEST_P(ReleasesBlocTest, TheSiteRefusesADuplicateNameAndAReleaseBeforeTheStart)
{
    settle(LoadReleases{QStringLiteral("TRL")});
    struct Case {
        const char *name;
        CreateVersion create;
        const char *message;
    };
    // The fields are project id, name, description, start and release. The second case misses the
    // rule by one day: it starts on 2 May and is released on 1 May.
    const Case cases[] = {
        {"duplicate", {QStringLiteral("10000"), QStringLiteral("1.1"), {}, {}, {}},
         "A version with this name already exists in this project."},
        {"release before start", {QStringLiteral("10000"), QStringLiteral("3.0"), {}, QDate(2026, 5, 2), QDate(2026, 5, 1)},
         "The release date must be on or after the start date."},
    };
    for (const Case &c : cases) {
        const std::size_t before = recorder->states().size();
        settle(c.create);
        // A refused create ends in the loaded state, not in the error state that a failed load or
        // delete gives.
        EXPECT_EQ(kinds().mid(qsizetype(before)), (QList<std::size_t>{kCreating, kLoaded})) << c.name;
        EXPECT_EQ(names(loaded().versions), (QStringList{"1.0", "1.1"})) << c.name;
        EXPECT_EQ(loaded().createError, std::optional<QString>(QString::fromLatin1(c.message))) << c.name;
        EXPECT_FALSE(loaded().actionMessageKey) << c.name;
    }
    // Both creates were sent, so the refusals come from the site and not from a check in the bloc.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/version")).size(), 2);
    // The query was empty already; what this search changes is that the error goes away.
    settle(SearchReleases{QString()});
    EXPECT_FALSE(loaded().createError);
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.0", "1.1"}));
}

TEST_P(ReleasesBlocTest, AFailedDeleteShowsItsErrorAndKeepsTheVersions)
{
    settle(LoadReleases{QStringLiteral("TRL")});
    model::VersionModel gone = loaded().versions.first();
    // An id the site does not know, so the delete is answered with 404.
    gone.id = QStringLiteral("99999");
    settle(DeleteVersion{gone});
    ASSERT_TRUE(std::holds_alternative<ReleasesError>(bloc->state()));
    EXPECT_TRUE(std::get<ReleasesError>(bloc->state()).message.contains(QStringLiteral("404")))
        << std::get<ReleasesError>(bloc->state()).message.toStdString();
    // The error state carries no list, so a search is used to bring back the versions the bloc
    // still holds.
    settle(SearchReleases{QString()});
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.0", "1.1"}));
}

TEST_P(ReleasesBlocTest, AReleaseWithoutADateIsReleasedTodayBySite)
{
    settle(LoadReleases{QStringLiteral("TRL")});
    // Copied, because the update replaces the state it comes from.
    const model::VersionModel open = loaded().versions.at(1);
    // Without this the date checked below could have been there before the release.
    ASSERT_FALSE(open.releaseDate);
    settle(UpdateVersion{open, {}, {}, {}, true, {}});
    // Compared with the fake site's clock, not with that of the machine running the test.
    EXPECT_EQ(loaded().versions.at(1).releaseDate, jira->now().date());
}

TEST_P(ReleasesBlocTest, AChangeEndingDuringALoadIsKeptInTheLoadsAnswer)
{
    settle(LoadReleases{QStringLiteral("TRL")});
    // The refresh's answer is made before the create reaches the site.
    auto held = hold("GET", versionsPath);
    bloc->add(LoadReleases{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    // The count of 1 is the held load, which runs on while the create and the delete finish.
    settle(CreateVersion{QStringLiteral("10000"), QStringLiteral("2.0"), {}, {}, {}}, 1);
    settle(DeleteVersion{loaded().versions.first()}, 1);
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.1", "2.0"}));
    held->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The held answer lists 1.0 and 1.1. The bloc has to take out the deleted 1.0 and add the
    // created 2.0, which gives 1.1 and 2.0.
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.1", "2.0"}));
    EXPECT_FALSE(loaded().actionMessageKey) << "the load's own state";

    // A later load has the site's list as it stands.
    settle(LoadReleases{QStringLiteral("TRL")});
    // The fresh answer already contains 2.0, so it must not be added a second time.
    EXPECT_EQ(names(loaded().versions), (QStringList{"1.1", "2.0"}));
}

TEST_P(ReleasesBlocTest, AnOvertakenLoadEmitsNothing)
{
    auto first = hold("GET", versionsPath);
    bloc->add(LoadReleases{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return first->heldCount() == 1; }));
    // OPS has another path, so this load is not held and ends while the one for TRL still waits.
    settle(LoadReleases{QStringLiteral("OPS")}, 1);
    const std::size_t before = recorder->states().size();
    // Needed before the check for emptiness, which loaded() would also pass in any other state.
    ASSERT_TRUE(std::holds_alternative<ReleasesLoaded>(bloc->state()));
    EXPECT_TRUE(loaded().versions.isEmpty()) << "a project without versions";
    first->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The late answer holds the versions of TRL; showing them would put them under OPS, the
    // project asked for last.
    EXPECT_EQ(recorder->states().size(), before);
    EXPECT_TRUE(loaded().versions.isEmpty());
}

TEST_P(ReleasesBlocTest, ClosedWhileTheLoadIsHeldItEndsWhenTheAnswerComes)
{
    auto held = hold("GET", versionsPath);
    bloc->add(LoadReleases{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    recorder.reset();
    QPointer<QObject> closing(bloc.get());
    // Gives up the pointer with a request outstanding; the object itself stays alive until that
    // handler ends. TearDown later finds both pointers empty and has nothing to wait for.
    bloc.reset();
    EXPECT_FALSE(closing.isNull()) << "it waits for its request";
    held->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

// Runs on Cloud alone, which fits the version 3 paths written into the tests.
INSTANTIATE_TEST_SUITE_P(Cloud, ReleasesBlocTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
