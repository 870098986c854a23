#include "api_test_fixture.h"

#include "network/api_repository/authenticate_user.h"
#include "network/app_service/api_service.h"
#include "network/app_service/http_client.h"
#include "network/common/site_helpers.h"
#include "network/extensions/server_info/server_info_api_calls.h"

#include "support/await.h"

#include <boost/json.hpp>

using testing_support::await;

namespace {

/// Runs a probe and gives its failure text, or "ok".
template<typename T>
QString failureOf(QCoro::Task<T> task)
{
    auto wrapped = [](QCoro::Task<T> probe) -> QCoro::Task<QString> {
        try {
            co_await std::move(probe);
            co_return QStringLiteral("ok");
        } catch (const ApiException &error) {
            co_return error.text();
        } catch (const ApiFailureException &error) {
            co_return error.failure().text();
        }
    };
    return await(wrapped(std::move(task))).value_or(QStringLiteral("timeout"));
}

class AuthenticateUserTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        AuthenticateUser::useTransport(nullptr);
    }
};

TEST_F(AuthenticateUserTest, ServerInfoProbeCarriesOnlyItsCookie)
{
    site->on("/rest/api/2/serverInfo", LoopbackServer::Reply{200, R"({"baseUrl":"x","version":"9.4.0"})"});
    const auto probe = await(AuthenticateUser::validateURLServerInfo(site->url(), QStringLiteral("JSESSIONID=web")));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->response.at("version").as_string(), "9.4.0");
    EXPECT_EQ(probe->redirectedURL, QString());
    EXPECT_EQ(site->requests().last().header("Cookie"), QByteArray("JSESSIONID=web"));
    EXPECT_FALSE(site->requests().last().hasHeader("Authorization")) << "never the active account's header";
    ASSERT_TRUE(AuthenticateUser::client()->options().timeout.has_value()) << "a probe never waits forever";
}

TEST_F(AuthenticateUserTest, ServerInfoAnswersThatAreNoServerInfoMeanSingleSignOn)
{
    const LoopbackServer::Reply replies[] = {
        {200, "<html>Sign in</html>", "text/html"},
        {200, ""},
        {200, R"({"other":1})"},
    };
    for (const auto &reply : replies) {
        site->on("/rest/api/2/serverInfo", reply);
        EXPECT_EQ(failureOf(AuthenticateUser::validateURLServerInfo(site->url(), {})), QStringLiteral("loginThroughSSO"));
    }
    EXPECT_EQ(prompts.total(), 0);
}

TEST_F(AuthenticateUserTest, SameHostRedirectGivesItsOriginAndAnotherHostIsRefused)
{
    LoopbackServer other(QStringLiteral("localhost"));
    other.on("/rest/api/2/serverInfo", LoopbackServer::Reply{200, R"({"baseUrl":"x"})"});
    site->on("/rest/api/2/serverInfo",
             LoopbackServer::Reply{301, "", "", {{"Location", (other.url() + "/rest/api/2/serverInfo").toUtf8()}}});
    const auto probe = await(AuthenticateUser::validateURLServerInfo(site->url(), {}));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->redirectedURL, other.url());

    foreign->on("/rest/api/2/serverInfo", LoopbackServer::Reply{200, R"({"baseUrl":"x"})"});
    site->on("/rest/api/2/serverInfo",
             LoopbackServer::Reply{302, "", "", {{"Location", (foreign->url() + "/rest/api/2/serverInfo").toUtf8()}}});
    EXPECT_EQ(failureOf(AuthenticateUser::validateURLServerInfo(site->url(), QStringLiteral("JSESSIONID=web"))),
              AuthenticateUser::redirectRefusedText(site->url(), foreign->url()));
}

TEST_F(AuthenticateUserTest, UserProbeAsksByNameOrAccountIdWithTheGivenHeaders)
{
    site->on("/rest/api/2/user", LoopbackServer::Reply{200, R"({"name":"ann smith"})"});
    const auto user = await(AuthenticateUser::checkUserValidity(site->url(), QStringLiteral("ann smith&x=1"),
                                                                HeaderMap{{"Authorization", "Basic dGVzdA=="}}));
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->isWebPage);
    EXPECT_EQ(site->requests().last().target, QByteArray("/rest/api/2/user?username=ann%20smith%26x%3D1"));
    EXPECT_EQ(site->requests().last().header("Authorization"), QByteArray("Basic dGVzdA=="));

    site->on("/rest/api/2/user", LoopbackServer::Reply{200, "<html></html>", "text/html"});
    EXPECT_TRUE(await(AuthenticateUser::checkUserValidity(site->url(), QStringLiteral("ann"), {}))->isWebPage);

    site->on("/rest/api/2/user", LoopbackServer::Reply{401, R"({})"});
    EXPECT_TRUE(failureOf(AuthenticateUser::checkUserValidity(site->url(), QStringLiteral("ann"), {}))
                    .contains(QStringLiteral("401")));
    EXPECT_EQ(prompts.total(), 0);
}

TEST_F(AuthenticateUserTest, CurrentUserProbeReadsTheAccountIdHeader)
{
    const std::pair<QByteArray, QString> cases[] = {{"5b10ac8d82e05b22cc7d4ef5", "5b10ac8d82e05b22cc7d4ef5"},
                                                    {"anonymous", ""}};
    for (const auto &[header, expected] : cases) {
        site->on("/rest/gadget/1.0/currentUser", LoopbackServer::Reply{200, R"({"username":"ann"})", "application/json",
                                                                      {{"X-AACCOUNTID", header}}});
        const auto probe = await(AuthenticateUser::getUserViaAccountId(site->url(), {}));
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->accountId, expected);
    }
    site->on("/rest/gadget/1.0/currentUser", LoopbackServer::Reply{401, "{}"});
    EXPECT_EQ(failureOf(AuthenticateUser::getUserViaAccountId(site->url(), {})),
              QStringLiteral("Error, Unauthorized client"));
    site->on("/rest/gadget/1.0/currentUser", LoopbackServer::Reply{204, ""});
    EXPECT_EQ(failureOf(AuthenticateUser::getUserViaAccountId(site->url(), {})), QString());
}

TEST_F(AuthenticateUserTest, CustomerCheckPostsTheModelsWithBasicCredentials)
{
    site->on("/rest/servicedesk/1/customer/models",
             LoopbackServer::Reply{200, R"({"xsrfToken":"t","user":{"userName":"ann","canAdministerJIRA":false}})"});
    const auto check = await(AuthenticateUser::checkCustomer(site->url(), QStringLiteral("ann"), QStringLiteral("pw")));
    ASSERT_TRUE(check && check->user);
    EXPECT_EQ(check->user->userName, QStringLiteral("ann"));
    EXPECT_EQ(check->user->canAdministerJIRA, false);
    const auto request = site->requests().last();
    EXPECT_EQ(request.body, QByteArray(R"({"models":["user"]})"));
    EXPECT_EQ(request.header("Authorization"), QByteArray("Basic YW5uOnB3"));
    EXPECT_FALSE(logText().contains(QStringLiteral("YW5uOnB3")));

    site->on("/rest/servicedesk/1/customer/models", LoopbackServer::Reply{200, "{}"});
    EXPECT_FALSE(await(AuthenticateUser::checkCustomer(site->url(), QStringLiteral("a"), QStringLiteral("b")))->user);

    site->on("/rest/servicedesk/1/customer/models", LoopbackServer::Reply{401, R"({"message":"no"})"});
    EXPECT_TRUE(failureOf(AuthenticateUser::checkCustomer(site->url(), QStringLiteral("a"), QStringLiteral("b")))
                    .contains(QStringLiteral("statusCode: 401")));
}

TEST_F(AuthenticateUserTest, CustomerCheckRoundTripsThroughJson)
{
    const auto json = boost::json::parse(
        R"({"xsrfToken":"t","user":{"key":"k","avatars":{"small":"s"},"timezone":{"city":"Oslo"},"approvalsCount":3}})");
    const auto check = CustomerCheck::fromJson(json);
    EXPECT_EQ(CustomerCheck::fromJson(check.toJson()), check);
    EXPECT_TRUE(check.toJson().at("user").at("email").is_null());
}

TEST_F(AuthenticateUserTest, JiraVersionComesFromTheActiveSite)
{
    site->on("/rest/api/2/serverInfo", LoopbackServer::Reply{200, R"({"versionNumbers":[9,4,12]})"});
    const auto versions = await(ServerInfoApiCalls::getJiraVersion(QStringLiteral("SupportMail")));
    EXPECT_EQ(versions, (QList<qint64>{9, 4, 12}));
    EXPECT_EQ(lastRecord(), QStringLiteral("info 200"));

    site->on("/rest/api/2/serverInfo", LoopbackServer::Reply{404, "missing", "text/plain"});
    EXPECT_TRUE(failureOf(ServerInfoApiCalls::getJiraVersion(QStringLiteral("SupportMail")))
                    .startsWith(QStringLiteral("Error ")));
}

} // namespace
