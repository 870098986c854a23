/*
 * Runs the profile component over real network calls against a fake site and checks three things:
 * the states it emits, the requests the site received and the failures it reported. The fixture
 * starts a Data Center site and signs in as its demo user, and a test may switch to Cloud later.
 * Events go in through statesOf(), which waits for the end and returns the new states, or through
 * add() where two have to overlap. A recorder and a crash reporter gather results over the whole
 * test.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/search/advanced_search_api_calls.h"
#include "network/repositories/jira_repositories.h"
#include "platform/crash_reporter.h"
#include "screens/settings_screen/edit_profile/edit_profile_bloc.h"

#include "support/await.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using testing_support::StateRecorder;

// Keeps the reported reasons in order, so a test can check both their text and that nothing was
// reported.
class ProfileCrashReporter final : public CrashReporter
{
public:
    void recordError(const QString &reason) override { reasons << reason; }
    QStringList reasons;
};

// The profile component over the real profile calls, against the fake site
// signed in as its demo user.
class EditProfileBlocTest : public FamilyTestFixture
{
protected:
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        useSite(fake_jira::FakeJira::Deployment::DataCenter);
    }

    /// A site of the deployment with its store and routes, signed in as its demo user.
    void useSite(fake_jira::FakeJira::Deployment deployment)
    {
        // Replacing the site destroys the former one with its recorded requests, so sent() sees
        // only what reached the new one. It has to run before signing in, which reads its login.
        fake_jira::FakeJira::Options options;
        options.deployment = deployment;
        site = std::make_unique<fake_jira::FakeJira>(options);
        ASSERT_TRUE(site->start());
        signInAsDemo();
    }

    void signInAsDemo()
    {
        // Basic authentication is the base64 form of "username:password"; "a:b" would become
        // "YTpi".
        const QByteArray login = (site->login().username + QLatin1Char(':') + site->login().password).toUtf8();
        signIn(QStringLiteral("Basic"), QStringLiteral("Basic ") + QString::fromLatin1(login.toBase64()));
    }

    /// Sends the event and answers the states it emitted.
    std::vector<EditProfileState> statesOf(EditProfileEvent event)
    {
        // The recorder keeps adding up, so the count taken before sending marks where this event's
        // states begin: after a first event with two states, the second one's slice starts at
        // index 2.
        const std::size_t before = recorder.states().size();
        EXPECT_TRUE(testing_support::awaitDone(bloc->send(std::move(event))));
        return {recorder.states().begin() + qsizetype(before), recorder.states().end()};
    }

    // Filters by method as well as path, so reading the same address does not count as a change.
    // Requests keep their order, and last() is the newest.
    QList<fake_jira::RecordedRequest> sent(const QString &path) const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const fake_jira::RecordedRequest &request : site->requests())
            if (request.method == "PUT" && request.path == path)
                found << request;
        return found;
    }

    // The order of these members matters: each is built from those above it, and destruction runs
    // backwards, so the recorder goes before the component and the component before what it uses.
    CommentsApiCalls comments{api, [] { return QString(); }};
    AdvancedSearchApiCalls advanced{api};
    ProfileApiCalls profile{api};
    JiraRepositories repositories{comments, advanced, profile};
    ProfileCrashReporter crashes;
    BlocPtr<EditProfileBloc> bloc = makeBloc<EditProfileBloc>(EditProfileBloc::Services{repositories, crashes});
    StateRecorder<EditProfileBloc> recorder{*bloc};
};

TEST_F(EditProfileBlocTest, AProfileChangeWithThePasswordIsTakenByTheSite)
{
    const std::vector<EditProfileState> states = statesOf(
        RequestEditProfile{QStringLiteral("dee@example.com"), QStringLiteral("Dee"), site->login().password});
    // The component starts in its initial state, which it does not emit again.
    EXPECT_EQ(states, (std::vector<EditProfileState>{UpdatingEditProfile{}, UpdatedEditProfile{}}));
    ASSERT_EQ(sent(QStringLiteral("/rest/api/2/myself")).size(), 1);
    EXPECT_TRUE(crashes.reasons.isEmpty());
    // Only the texts that are not empty go out; every request starts from the initial state.
    EXPECT_EQ(statesOf(RequestEditProfile{QString(), QStringLiteral("Dee Two"), site->login().password}),
              (std::vector<EditProfileState>{EditProfileInitial{}, UpdatingEditProfile{}, UpdatedEditProfile{}}));
    const boost::json::value body = boost::json::parse(sent(QStringLiteral("/rest/api/2/myself")).last().body.toStdString());
    // The e-mail was passed empty, so its key has to be absent from the body; sending it as an
    // empty text would ask the site to change it.
    EXPECT_FALSE(body.as_object().contains("emailAddress"));
    EXPECT_EQ(body.at("displayName"), "Dee Two");
}

TEST_F(EditProfileBlocTest, ARefusedChangeEndsInItsErrorAndIsReported)
{
    const std::vector<EditProfileState> states =
        statesOf(RequestEditProfile{QString(), QStringLiteral("Dee"), QStringLiteral("wrong")});
    // The component was still in its initial state, so no EditProfileInitial comes first and the
    // error is at index 1.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<UpdatingEditProfile>(states[0]));
    const auto *error = std::get_if<UpdatedEditProfileError>(&states[1]);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.isEmpty());
    // The report names the bloc that failed, then the site's message.
    ASSERT_EQ(crashes.reasons.size(), 1);
    EXPECT_EQ(crashes.reasons.constFirst(), QStringLiteral("EditProfileBloc: ") + error->message);
}

TEST_F(EditProfileBlocTest, TheSignatureGoesToTheAddOnOnDataCenterAndFailsOnCloud)
{
    EXPECT_EQ(statesOf(RequestUpdateSignature{QStringLiteral("Cheers")}),
              (std::vector<EditProfileState>{UpdatingSignature{}, UpdatedSignature{}}));
    EXPECT_EQ(boost::json::parse(sent(QStringLiteral("/rest/mobile/1.0/profile/signature")).last().body.toStdString()),
              boost::json::parse(R"({"signature":"Cheers"})"));

    // The client's own setting and the site's deployment are switched together, and useSite()
    // signs in again at the new site.
    setCloud(true);
    useSite(fake_jira::FakeJira::Deployment::Cloud);
    const std::vector<EditProfileState> cloud = statesOf(RequestUpdateSignature{QStringLiteral("Cheers")});
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<UpdatedSignatureError>(cloud.back()));
    const std::vector<EditProfileState> profileOnCloud =
        statesOf(RequestEditProfile{QString(), QStringLiteral("Dee"), site->login().password});
    // Changing the profile ends in an error on Cloud too, even with the right password.
    EXPECT_TRUE(std::holds_alternative<UpdatedEditProfileError>(profileOnCloud.back()));
}

TEST_F(EditProfileBlocTest, OneRequestAtATime)
{
    // add() does not wait for the end as statesOf() does, so the signature request arrives while
    // the profile change is still running and is dropped, not queued.
    bloc->add(RequestEditProfile{QString(), QStringLiteral("First"), site->login().password});
    bloc->add(RequestUpdateSignature{QStringLiteral("Second")});
    ASSERT_TRUE(testing_support::waitUntil([&] { return std::holds_alternative<UpdatedEditProfile>(bloc->state()); }));
    // Waits until nothing runs before counting, so that a signature request that had been started
    // would have reached the site by then.
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(sent(QStringLiteral("/rest/api/2/myself")).size(), 1);
    EXPECT_TRUE(sent(QStringLiteral("/rest/mobile/1.0/profile/signature")).isEmpty());
    EXPECT_FALSE(bloc->updating());
}

} // namespace
