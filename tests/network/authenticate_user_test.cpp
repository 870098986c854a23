/*
 * Checks the probes that a login sends to a site, by letting a fake site answer and then comparing
 * both the request and the result. Each probe is a coroutine that returns a record or throws, so
 * successes are awaited directly while failures go through failureOf, which turns the exception
 * into text. Probes carry only the credentials handed to them, and the tests that count prompts
 * expect a failed probe to raise none. Later tests cover the JSON form of the customer check and
 * the version read of the active site.
 */
#include "support/rest/api_test_fixture.h"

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
    // The lambda captures nothing and takes the task as a parameter, so the task lives in the
    // coroutine's own frame for as long as it is suspended.
    auto wrapped = [](QCoro::Task<T> probe) -> QCoro::Task<QString> {
        try {
            co_await std::move(probe);
            // A distinct word for success lets a test tell it from a failure whose text is empty.
            co_return QStringLiteral("ok");
        } catch (const ApiException &error) {
            co_return error.text();
        } catch (const ApiFailureException &error) {
            co_return error.failure().text();
        }
    };
    // await gives no value when the time runs out, which would otherwise look like an empty
    // failure text.
    return await(wrapped(std::move(task))).value_or(QStringLiteral("timeout"));
}

class AuthenticateUserTest : public ApiTestFixture
{
protected:
    AuthenticateUser login{api};
};

TEST_F(AuthenticateUserTest, ServerInfoProbeCarriesOnlyItsCookie)
{
    on(*site, QStringLiteral("/rest/api/2/serverInfo"), Reply{200, R"({"baseUrl":"x","version":"9.4.0"})"});
    const auto probe = await(login.validateURLServerInfo(base(*site), QStringLiteral("JSESSIONID=web")));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->response.at("version").as_string(), "9.4.0");
    // Without a redirect the address stays empty, meaning that the one the user gave is kept.
    EXPECT_EQ(probe->redirectedURL, QString());
    EXPECT_EQ(site->requests().last().header("Cookie"), QByteArray("JSESSIONID=web"));
    EXPECT_FALSE(site->requests().last().hasHeader("Authorization")) << "never the active account's header";
    ASSERT_TRUE(api.loginClient()->options().timeout.has_value()) << "a probe never waits forever";
}

TEST_F(AuthenticateUserTest, ServerInfoAnswersThatAreNoServerInfoMeanSingleSignOn)
{
    // A web page, an empty body and JSON without the expected members all come with status 200, so
    // the probe has to judge the content and not the status.
    const Reply replies[] = {
        {200, "<html>Sign in</html>", "text/html"},
        {200, ""},
        {200, R"({"other":1})"},
    };
    for (const auto &reply : replies) {
        on(*site, QStringLiteral("/rest/api/2/serverInfo"), reply);
        EXPECT_EQ(failureOf(login.validateURLServerInfo(base(*site), {})), QStringLiteral("loginThroughSSO"));
    }
    // None of these failures may interrupt the user with a prompt; the caller decides what to
    // show.
    EXPECT_EQ(prompts.total(), 0);
}

TEST_F(AuthenticateUserTest, SameHostRedirectGivesItsOriginAndAnotherHostIsRefused)
{
    // The second site needs neither data nor a login, since it only has to answer the redirected
    // probe.
    fake_jira::FakeJira::Options options;
    options.seed = false;
    options.requireLogin = false;
    fake_jira::FakeJira other(options);
    ASSERT_TRUE(other.start());
    on(other, QStringLiteral("/rest/api/2/serverInfo"), Reply{200, R"({"baseUrl":"x"})"});
    on(*site, QStringLiteral("/rest/api/2/serverInfo"),
             Reply{301, "", "", {{"Location", other.url(QStringLiteral("/rest/api/2/serverInfo")).toEncoded()}}});
    const auto probe = await(login.validateURLServerInfo(base(*site), {}));
    ASSERT_TRUE(probe);
    // The result is the origin alone, without the path of the probe, so it can serve as the new
    // site address.
    EXPECT_EQ(probe->redirectedURL, base(other));

    // Another host name for the foreign server's port: the probe follows the
    // hop without the cookie, but does not adopt it as the site address.
    on(foreign->server(), QStringLiteral("/rest/api/2/serverInfo"), Reply{200, R"({"baseUrl":"x"})"});
    QUrl elsewhere = foreign->url(QStringLiteral("/rest/api/2/serverInfo"));
    elsewhere.setHost(QStringLiteral("localhost"));
    on(*site, QStringLiteral("/rest/api/2/serverInfo"), Reply{302, "", "", {{"Location", elsewhere.toEncoded()}}});
    // The refusal names both the address asked for and the one the redirect led to, including its
    // port.
    EXPECT_EQ(failureOf(login.validateURLServerInfo(base(*site), QStringLiteral("JSESSIONID=web"))),
              AuthenticateUser::redirectRefusedText(base(*site), QStringLiteral("http://localhost:%1").arg(elsewhere.port())));
}

TEST_F(AuthenticateUserTest, UserProbeAsksByNameOrAccountIdWithTheGivenHeaders)
{
    on(*site, QStringLiteral("/rest/api/2/user"), Reply{200, R"({"name":"ann smith"})"});
    // The name holds a space, an ampersand and an equals sign. Unless they are escaped, "x=1"
    // would become a parameter of its own and the site would look up a different user.
    const auto user = await(login.checkUserValidity(base(*site), QStringLiteral("ann smith&x=1"),
                                                    HeaderMap{{"Authorization", "Basic dGVzdA=="}}));
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->isWebPage);
    ASSERT_TRUE(user->user);
    EXPECT_EQ(user->user->name, QStringLiteral("ann smith"));
    EXPECT_EQ(target(site->requests().last()), QByteArray("/rest/api/2/user?username=ann%20smith%26x%3D1"));
    EXPECT_EQ(site->requests().last().header("Authorization"), QByteArray("Basic dGVzdA=="));

    // A web page is reported as a flag on the result, not as a failure, so callers must check
    // isWebPage before they use the user.
    on(*site, QStringLiteral("/rest/api/2/user"), Reply{200, "<html></html>", "text/html"});
    EXPECT_TRUE(await(login.checkUserValidity(base(*site), QStringLiteral("ann"), {}))->isWebPage);

    on(*site, QStringLiteral("/rest/api/2/user"), Reply{401, R"({})"});
    EXPECT_TRUE(failureOf(login.checkUserValidity(base(*site), QStringLiteral("ann"), {}))
        .contains(QStringLiteral("401")));
    EXPECT_EQ(prompts.total(), 0);
}

TEST_F(AuthenticateUserTest, SessionProbeSendsTheWebViewCookies)
{
    on(*site, AuthenticateUser::sessionPath(), Reply{200, R"({"name":"ann"})"});
    // The header is given in lower case and looked up as "Cookie" below, which works because HTTP
    // header names ignore case.
    const auto user = await(login.authenticateUserSession(base(*site), HeaderMap{{"cookie", "JSESSIONID=w"}}));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->name, QStringLiteral("ann"));
    EXPECT_EQ(site->requests().last().header("Cookie"), QByteArray("JSESSIONID=w"));

    on(*site, AuthenticateUser::sessionPath(), Reply{401, R"({})"});
    EXPECT_TRUE(failureOf(login.authenticateUserSession(base(*site), {})).contains(QStringLiteral("401")));
}

TEST_F(AuthenticateUserTest, CurrentUserProbeReadsTheAccountIdHeader)
{
    // The site names a visitor who is not signed in "anonymous" in the same header, and that must
    // not be stored as an account id.
    const std::pair<QByteArray, QString> cases[] = {{"5b10ac8d82e05b22cc7d4ef5", "5b10ac8d82e05b22cc7d4ef5"},
                                                    {"anonymous", ""}};
    for (const auto &[header, expected] : cases) {
        on(*site, QStringLiteral("/rest/gadget/1.0/currentUser"), Reply{200, R"({"username":"ann"})", "application/json",
                                                                      {{"X-AACCOUNTID", header}}});
        const auto probe = await(login.getUserViaAccountId(base(*site), {}));
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->accountId, expected);
    }
    // This probe has its own wording for a 401, unlike the others, whose text contains the status
    // code.
    on(*site, QStringLiteral("/rest/gadget/1.0/currentUser"), Reply{401, "{}"});
    EXPECT_EQ(failureOf(login.getUserViaAccountId(base(*site), {})),
              QStringLiteral("Error, Unauthorized client"));
    // A 204 also fails, but with an empty text. Had the probe succeeded, failureOf would have
    // given "ok".
    on(*site, QStringLiteral("/rest/gadget/1.0/currentUser"), Reply{204, ""});
    EXPECT_EQ(failureOf(login.getUserViaAccountId(base(*site), {})), QString());
}

TEST_F(AuthenticateUserTest, CustomerCheckPostsTheModelsWithBasicCredentials)
{
    // The answer's user is optional. The cases are a user, an answer without one, which is still a
    // successful check, and a refusal, which throws.
    on(*site, QStringLiteral("/rest/servicedesk/1/customer/models"),
             Reply{200, R"({"xsrfToken":"t","user":{"userName":"ann","canAdministerJIRA":false}})"});
    const auto check = await(login.checkCustomer(base(*site), QStringLiteral("ann"), QStringLiteral("pw")));
    ASSERT_TRUE(check && check->user);
    EXPECT_EQ(check->user->userName, QStringLiteral("ann"));
    EXPECT_EQ(check->user->canAdministerJIRA, false);
    const auto request = site->requests().last();
    EXPECT_EQ(request.body, QByteArray(R"({"models":["user"]})"));
    EXPECT_EQ(request.header("Authorization"), QByteArray("Basic YW5uOnB3"));
    // The credentials must not reach the log in their encoded form, which anyone could turn back
    // into the password.
    EXPECT_FALSE(logText().contains(QStringLiteral("YW5uOnB3")));

    on(*site, QStringLiteral("/rest/servicedesk/1/customer/models"), Reply{200, "{}"});
    EXPECT_FALSE(await(login.checkCustomer(base(*site), QStringLiteral("a"), QStringLiteral("b")))->user);

    on(*site, QStringLiteral("/rest/servicedesk/1/customer/models"), Reply{401, R"({"message":"no"})"});
    EXPECT_TRUE(failureOf(login.checkCustomer(base(*site), QStringLiteral("a"), QStringLiteral("b")))
        .contains(QStringLiteral("statusCode: 401")));
}

TEST_F(AuthenticateUserTest, CustomerCheckRoundTripsThroughJson)
{
    const auto json = boost::json::parse(
        R"({"xsrfToken":"t","user":{"key":"k","avatars":{"small":"s"},"timezone":{"city":"Oslo"},"approvalsCount":3}})");
    const auto check = CustomerCheck::fromJson(json);
    // The comparison is between parsed records and not with the input text, because toJson writes
    // members that the input did not have.
    EXPECT_EQ(CustomerCheck::fromJson(check.toJson()), check);
    // A missing member is written as an explicit null, so it can be looked up without a check for
    // its presence.
    EXPECT_TRUE(check.toJson().at("user").at("email").is_null());
}

TEST_F(AuthenticateUserTest, JiraVersionComesFromTheActiveSite)
{
    on(*site, QStringLiteral("/rest/api/2/serverInfo"), Reply{200, R"({"versionNumbers":[9,4,12]})"});
    ServerInfoApiCalls serverInfo(api);
    const auto versions = await(serverInfo.getJiraVersion(QStringLiteral("SupportMail")));
    // The list is compared with the optional that await returns, so a timeout fails here as well.
    EXPECT_EQ(versions, (QList<qint64>{9, 4, 12}));
    EXPECT_EQ(lastRecord(), QStringLiteral("info 200"));

    // The body is plain text, so the failure has to be worded without relying on a JSON error
    // message.
    on(*site, QStringLiteral("/rest/api/2/serverInfo"), Reply{404, "missing", "text/plain"});
    EXPECT_TRUE(failureOf(serverInfo.getJiraVersion(QStringLiteral("SupportMail")))
                    .startsWith(QStringLiteral("Error ")));
}

} // namespace
