#include "screens/login/validate_url/validate_url_bloc.h"

#include "login_fixture.h"

#include "network/app_service/api_service.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/test_certificates.h"

#include <boost/json.hpp>

#include <QCoreApplication>
#include <QPointer>

namespace {

using fake_jira::FakeResponse;
using fake_jira::RecordedRequest;
using fake_jira::RouteParams;

bool urlSettled(const ValidateUrlState &state)
{
    return !state.as<ValidateUrlBasicLoading>() && !state.as<ValidateUrlSSOLoading>();
}

class ValidateUrlBlocTest : public LoginFixture
{
protected:
    void start(Deployment deployment)
    {
        startSite(deployment);
        bloc = makeBloc<ValidateUrlBloc>(*certificates, services->api());
    }

    void TearDown() override
    {
        bloc.reset();
        LoginFixture::TearDown();
    }

    /// The state the event ends in, after its loading state.
    ValidateUrlState finalState(ValidateUrlEvent event)
    {
        const auto states = runUntil(*bloc, std::move(event), urlSettled);
        EXPECT_GE(states.size(), 2u) << "a loading state comes first";
        return states.empty() ? ValidateUrlState{} : states.back();
    }

    void answerServerInfo(FakeResponse response)
    {
        site->route("GET", QStringLiteral("/rest/api/2/serverInfo"),
                    [response](const RecordedRequest &, const RouteParams &) { return response; },
                    fake_jira::FakeJira::Access::Anonymous);
    }

    qsizetype probes() const { return site->requestsTo(QStringLiteral("/rest/api/2/serverInfo")).size(); }

    BlocPtr<ValidateUrlBloc> bloc;
};

TEST_F(ValidateUrlBlocTest, DataCenterSitesGoToThePasswordScreen)
{
    start(Deployment::DataCenter);
    const QString base = siteUrl();
    for (const QString &typed : {base, base + QStringLiteral("/"), base + QStringLiteral("/browse/ABC-12"),
                                 base + QStringLiteral("/secure/Dashboard.jspa")}) {
        const ValidateUrlState state = finalState(BasicLoginButtonPressed{typed, std::nullopt});
        ASSERT_TRUE(state.as<ValidateUrlGoToCredentials>()) << typed.toStdString();
        EXPECT_EQ(state.as<ValidateUrlGoToCredentials>()->url, base);
    }
    EXPECT_EQ(probes(), 4);
    EXPECT_FALSE(site->requests().last().hasHeader("Authorization"));
}

TEST_F(ValidateUrlBlocTest, CloudSiteWithCustomDomainGoesToTheTokenScreen)
{
    start(Deployment::Cloud);
    // The loopback site counts as Cloud here, as with the setting in a demo run.
    const QByteArray setting("TRELLIQ_CLOUD_HOST_SUFFIXES");
    const QByteArray before = qgetenv(setting.constData());
    qputenv(setting.constData(), "127.0.0.1");
    site->seed()->serverInfoCloud["baseUrl"] = siteUrl().toStdString();
    site->seed()->serverInfoCloud["displayUrl"] = "https://jira.team.example";
    const ValidateUrlState state = finalState(BasicLoginButtonPressed{siteUrl(), std::nullopt});
    if (before.isEmpty())
        qunsetenv(setting.constData());
    else
        qputenv(setting.constData(), before);
    ASSERT_TRUE(state.as<ValidateUrlGoToGenerateToken>());
    EXPECT_EQ(state.as<ValidateUrlGoToGenerateToken>()->url, siteUrl());
    EXPECT_EQ(state.as<ValidateUrlGoToGenerateToken>()->customDomainUrl, QStringLiteral("https://jira.team.example"));
}

TEST_F(ValidateUrlBlocTest, ABaseUrlOnAnotherHostSchemeOrPortIsNotAdopted)
{
    siteOptions.https = true;
    start(Deployment::DataCenter);
    services->api().setTrust({{}, {fake_jira::TestCertificates::ca()}});
    const QUrl answered = site->baseUrl();
    QUrl downgraded = answered;
    downgraded.setScheme(QStringLiteral("http"));
    QUrl otherPort = answered;
    otherPort.setPort(answered.port() + 1);
    QUrl upperCaseWithPath = answered;
    upperCaseWithPath.setHost(answered.host().toUpper());
    upperCaseWithPath.setPath(QStringLiteral("/jira"));
    struct Case
    {
        QString baseUrl;
        QString expected;
    };
    const Case cases[] = {
        {downgraded.toString(), answered.toString()},
        {otherPort.toString(), answered.toString()},
        {QStringLiteral("https://jira.evil.example"), answered.toString()},
        {upperCaseWithPath.toString(), upperCaseWithPath.toString()},
    };
    for (const Case &c : cases) {
        site->seed()->serverInfoServer["baseUrl"] = c.baseUrl.toStdString();
        site->seed()->serverInfoServer["displayUrl"] = "https://jira.team.example";
        const ValidateUrlState state = finalState(BasicLoginButtonPressed{answered.toString(), std::nullopt});
        ASSERT_TRUE(state.as<ValidateUrlGoToCredentials>()) << c.baseUrl.toStdString();
        EXPECT_EQ(state.as<ValidateUrlGoToCredentials>()->url, c.expected) << c.baseUrl.toStdString();
    }
}

TEST_F(ValidateUrlBlocTest, SameHostRedirectIsFollowedToItsOrigin)
{
    start(Deployment::DataCenter);
    fake_jira::FakeJira moved(fake_jira::FakeJira::Options{Deployment::DataCenter});
    ASSERT_TRUE(moved.start());
    answerServerInfo(FakeResponse::json("", 301).withHeader(
        "Location", moved.url(QStringLiteral("/jira/rest/api/2/serverInfo")).toEncoded()));
    moved.route("GET", QStringLiteral("/jira/rest/api/2/serverInfo"),
                [](const RecordedRequest &, const RouteParams &) { return FakeResponse::json(R"({"baseUrl":"x"})"); },
                fake_jira::FakeJira::Access::Anonymous);
    const ValidateUrlState state = finalState(BasicLoginButtonPressed{siteUrl(), std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlGoToCredentials>());
    EXPECT_EQ(state.as<ValidateUrlGoToCredentials>()->url, moved.baseUrl().toString());
}

TEST_F(ValidateUrlBlocTest, FailuresNameTheirCause)
{
    start(Deployment::DataCenter);
    // A server that wants a login first still leads to the password screen.
    answerServerInfo(FakeResponse::jiraError(401, QStringLiteral("login first")));
    ValidateUrlState state = finalState(BasicLoginButtonPressed{siteUrl(), std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlGoToCredentials>());
    EXPECT_EQ(state.as<ValidateUrlGoToCredentials>()->url, siteUrl());

    // A gateway's sign-in page instead of server information.
    answerServerInfo(FakeResponse::signInPage());
    state = finalState(BasicLoginButtonPressed{siteUrl(), std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlError>());
    EXPECT_EQ(state.as<ValidateUrlError>()->error, QStringLiteral("loginThroughSSO"));

    answerServerInfo(FakeResponse::jiraError(500, QStringLiteral("down")));
    state = finalState(BasicLoginButtonPressed{siteUrl(), std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlError>());
    EXPECT_EQ(state.as<ValidateUrlError>()->error, ValidateUrlBloc::notCorrectText);

    // Typed without a scheme, the plain-HTTP site is probed over https and fails.
    const QString hostAndPort = site->baseUrl().authority();
    state = finalState(BasicLoginButtonPressed{hostAndPort, std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlError>());
    EXPECT_EQ(state.as<ValidateUrlError>()->error, ValidateUrlBloc::notCorrectText);

    state = finalState(SsoLoginButtonPressed{hostAndPort, std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlError>());
    EXPECT_TRUE(bloc->url().isEmpty());
}

TEST_F(ValidateUrlBlocTest, EmptyTextsAndIpAddressesNeedNoProbe)
{
    start(Deployment::DataCenter);
    EXPECT_TRUE(finalState(BasicLoginButtonPressed{QString(), std::nullopt}).as<ValidateUrlEmpty>());
    EXPECT_TRUE(finalState(SsoLoginButtonPressed{QString(), std::nullopt}).as<ValidateUrlEmpty>());

    ValidateUrlState state = finalState(BasicLoginButtonPressed{QStringLiteral("10.0.0.7"), std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlGoToCredentials>());
    EXPECT_EQ(state.as<ValidateUrlGoToCredentials>()->url, QStringLiteral("https://10.0.0.7"))
        << "later calls need a scheme";

    // Single sign-on with a scheme opens the web view on exactly that text.
    const QString typed = siteUrl() + QStringLiteral("/Login?X=1");
    state = finalState(SsoLoginButtonPressed{typed, std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlGoToWebView>());
    EXPECT_EQ(state.as<ValidateUrlGoToWebView>()->url, typed);
    EXPECT_EQ(probes(), 0);
}

TEST_F(ValidateUrlBlocTest, BrandUrlIsProbedUnchanged)
{
    start(Deployment::DataCenter);
    const QString brand = siteUrl() + QStringLiteral("/");
    ValidateUrlState state = finalState(ValidateGivenUrl{brand, std::nullopt});
    ASSERT_TRUE(state.as<ValidateBrandUrl>());
    EXPECT_EQ(state.as<ValidateBrandUrl>()->url, brand);
    EXPECT_FALSE(state.as<ValidateBrandUrl>()->isCloud);

    answerServerInfo(FakeResponse::jiraError(500, QStringLiteral("down")));
    state = finalState(ValidateGivenUrl{brand, std::nullopt});
    ASSERT_TRUE(state.as<ValidateUrlError>());
    EXPECT_TRUE(state.as<ValidateUrlError>()->error.isEmpty());
}

TEST_F(ValidateUrlBlocTest, EveryStateIsDeliveredEvenWhenEqual)
{
    start(Deployment::DataCenter);
    testing_support::StateRecorder<ValidateUrlBloc> recorder(*bloc);
    bloc->reset();
    bloc->reset();
    ASSERT_EQ(recorder.states().size(), 2u);
    EXPECT_TRUE(recorder.states().back().as<ValidateUrlInitial>());
}

// The owner lets go of the bloc while its probe waits for the site: the
// bloc stays until the answer has come and been handled, then goes.
TEST_F(ValidateUrlBlocTest, ABlocGivenUpMidProbeEndsAfterTheAnswer)
{
    start(Deployment::DataCenter);
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", QStringLiteral("/rest/api/2/serverInfo"), fake_jira::Fault::normal().heldBy(hold));
    const QPointer<ValidateUrlBloc> probing = bloc.get();
    bool answered = false;
    QObject::connect(probing, &BlocBase::stateChanged,
                     [&] { answered = probing->state().as<ValidateUrlGoToCredentials>() != nullptr; });
    bloc->add(BasicLoginButtonPressed{siteUrl(), std::nullopt});
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));

    bloc.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(probing.isNull()) << "gone while its probe was waiting";
    hold->release();
    ASSERT_TRUE(testing_support::waitUntil([&] { return probing.isNull(); }));
    EXPECT_TRUE(answered) << "the answer was handled before the bloc went";
}

} // namespace
