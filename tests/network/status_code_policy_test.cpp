#include "support/rest/api_test_fixture.h"

#include "network/app_service/api_service.h"
#include "network/app_service/status_code_policy.h"

#include "support/await.h"

#include <QTcpServer>

using testing_support::await;

namespace {

const QByteArray kSsoPage = "<html><body><form action=\"login.microsoftonline.com\">Microsoft sign in</form></body></html>";

struct Outcome
{
    int successCalls = 0;
    int errorCalls = 0;
    std::optional<QString> value;
    QString errorText;
};

class StatusCodePolicyTest : public ApiTestFixture
{
protected:
    Outcome call(CallOptions<QString> options = {}, const QString &path = QStringLiteral("/p"))
    {
        auto outcome = std::make_shared<Outcome>();
        options.className = QStringLiteral("PolicyTest");
        options.onErrorCallbackFunction = [outcome](const ApiFailure &failure) {
            ++outcome->errorCalls;
            outcome->errorText = failure.text();
            return QStringLiteral("error");
        };
        auto result = await(api.get<QString>(
            siteUrl(path),
            [outcome](const ApiResponse &) {
                ++outcome->successCalls;
                return QStringLiteral("success");
            },
            std::move(options)));
        if (result)
            outcome->value = *result;
        return *outcome;
    }
};

TEST_F(StatusCodePolicyTest, EachStatusRunsOneCallbackLogsAndPromptsAsTheTableSays)
{
    struct Case
    {
        const char *name;
        Reply reply;
        bool isLogin = false;
        bool isTempo = false;
        int successCalls = 0;
        int errorCalls = 0;
        const char *record = "";
        int sso = 0, certificate = 0, tempo = 0;
        bool flagAfter = false;
        bool completesWithValue = true;
    };
    const Case cases[] = {
        {"200 json", {200, R"({"ok":true})"}, false, false, 1, 0, "info 200"},
        {"202 is a success", {202, R"({})"}, false, false, 1, 0, "info 202"},
        {"204", {204, ""}, false, false, 1, 0, "info 204"},
        {"200 microsoft sign-in page", {200, kSsoPage, "text/html; charset=utf-8"}, false, false, 1, 0, "info 200", 1,
         0, 0, true},
        {"same page to a login probe", {200, kSsoPage, "text/html"}, true, false, 1, 0, "info 200"},
        {"html without Microsoft", {200, "<html><p>hello</p></html>", "text/html"}, false, false, 1, 0, "info 200"},
        {"201 microsoft page", {201, kSsoPage, "text/html"}, false, false, 1, 0, "info 201"},
        {"307 without location", {307, ""}, false, false, 0, 1, "error 307", 1, 0, 0, true},
        {"307 to a login probe", {307, ""}, true, false, 0, 1, "error 307", 1, 0, 0, true},
        {"400 certificate demand", {400, "No required SSL certificate was sent", "text/plain"}, false, false, 0, 1,
         "error 400", 0, 1, 0, true},
        {"400 certificate demand to a probe", {400, "No required SSL certificate was sent", "text/plain"}, true, false,
         0, 1, "error 400"},
        {"401 expired session", {401, "Unauthorized (401)", "text/plain"}, false, false, 0, 1, "error 401", 1, 0, 0,
         true},
        {"401 json error", {401, R"({"errorMessages":["You are not authenticated."]})"}, false, false, 0, 1,
         "error 401", 1, 0, 0, true},
        {"401 html page", {401, "<html><body>Login required</body></html>", "text/html"}, false, false, 0, 1,
         "error 401", 1, 0, 0, true},
        {"401 empty", {401, ""}, false, false, 0, 1, "error 401", 1, 0, 0, true},
        {"401 expired session to a probe", {401, "Unauthorized (401)", "text/plain"}, true, false, 0, 1, "error 401"},
        {"401 from tempo", {401, R"({})"}, false, true, 0, 0, "error 401", 0, 0, 1, false, false},
        {"403 basic account", {403, R"({})"}, false, false, 0, 1, "error 403"},
        {"404", {404, R"({"errorMessages":["gone"]})"}, false, false, 0, 1, "error 404"},
        {"500", {500, R"({})"}, false, false, 0, 1, "error 500"},
        {"409 outside the table", {409, R"({})"}, false, false, 0, 1, ""},
        {"502 outside the table", {502, "bad gateway", "text/plain"}, false, false, 0, 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        api.policy().setSessionExpiryHandled(false);
        prompts = RecordingPrompts{};
        QFile::remove(logDir.filePath(QStringLiteral("Trelliq_logs.txt")));
        on(*site, QStringLiteral("/p"), c.reply);

        CallOptions<QString> options;
        options.isLogin = c.isLogin;
        options.isTempo = c.isTempo;
        const Outcome outcome = call(options);

        EXPECT_EQ(outcome.successCalls, c.successCalls);
        EXPECT_EQ(outcome.errorCalls, c.errorCalls);
        EXPECT_EQ(outcome.value.has_value(), c.completesWithValue);
        EXPECT_EQ(lastRecord(), QString::fromUtf8(c.record));
        EXPECT_EQ(prompts.ssoPages, c.sso);
        EXPECT_EQ(prompts.certificateBars, c.certificate);
        EXPECT_EQ(prompts.tempoPages, c.tempo);
        EXPECT_EQ(api.policy().sessionExpiryHandled(), c.flagAfter);
    }
}

TEST_F(StatusCodePolicyTest, OutsideTheTableTheErrorCallbackGetsTheStatusText)
{
    on(*site, QStringLiteral("/p"), Reply{409, "{}"});
    EXPECT_EQ(call().errorText, QStringLiteral("Error occurred while Communication with Server with StatusCode: 409"));
}

TEST_F(StatusCodePolicyTest, A401OfAnotherHostOpensNothing)
{
    fake_jira::FakeJira::Options options;
    options.seed = false;
    options.requireLogin = false;
    fake_jira::FakeJira other(options);
    ASSERT_TRUE(other.start());
    on(other, QStringLiteral("/p"), Reply{401, R"({"errorMessages":["You are not authenticated."]})"});
    auto errors = std::make_shared<int>(0);
    CallOptions<int> callOptions;
    callOptions.onErrorCallbackFunction = [errors](const ApiFailure &) { return ++*errors; };
    await(api.get<int>(base(other) + QStringLiteral("/p"), [](const ApiResponse &) { return 0; }, std::move(callOptions)));
    EXPECT_EQ(*errors, 1);
    auto typed = await(api.getRequest<int>(base(other) + QStringLiteral("/p"), [](boost::json::value &&) { return 0; }));
    EXPECT_TRUE(typed.value().isError());
    EXPECT_EQ(prompts.total(), 0);
    EXPECT_FALSE(api.policy().sessionExpiryHandled());
}

TEST_F(StatusCodePolicyTest, ATypedRequestsRejectedSessionOpensTheReloginOnce)
{
    on(*site, QStringLiteral("/p"), Reply{401, R"({"errorMessages":["You are not authenticated."]})"});
    const auto typed = [this] {
        return api.getRequest<int>(siteUrl(QStringLiteral("/p")), [](boost::json::value &&) { return 0; });
    };
    auto first = typed();
    auto second = typed();
    EXPECT_TRUE(await(std::move(first)).value().isError());
    EXPECT_TRUE(await(std::move(second)).value().isError());
    EXPECT_EQ(prompts.ssoPages, 1) << "two rejected answers, one re-login";
    EXPECT_EQ(prompts.toasts, QStringList{QStringLiteral("tr:sessionTimeout")});
    EXPECT_EQ(prompts.ssoSite, base(*site));
    EXPECT_TRUE(logText().isEmpty()) << "a typed request writes no record";

    ASSERT_TRUE(prompts.closePage);
    prompts.closePage();
    EXPECT_TRUE(await(typed()).value().isError());
    EXPECT_EQ(prompts.ssoPages, 2) << "after the page closed a later rejection prompts again";

    // Other failures of a typed request prompt nothing.
    prompts.closePage();
    prompts = RecordingPrompts{};
    for (int status : {400, 403, 404, 500}) {
        on(*site, QStringLiteral("/p"), Reply{status, R"({"errorMessages":["no"]})"});
        EXPECT_TRUE(await(typed()).value().isError());
    }
    EXPECT_EQ(prompts.total(), 0);
}

TEST_F(StatusCodePolicyTest, PromptTextsAndPageFollowTheAccount)
{
    on(*site, QStringLiteral("/p"), Reply{401, "Unauthorized (401)", "text/plain"});
    call();
    EXPECT_EQ(prompts.toasts, QStringList{QStringLiteral("tr:sessionTimeout")});
    EXPECT_EQ(prompts.ssoTitle, QStringLiteral("tr:ssoLoginUsingWeb"));
    EXPECT_EQ(prompts.ssoSite, base(*site));

    api.policy().setSessionExpiryHandled(false);
    on(*site, QStringLiteral("/p"), Reply{307, ""});
    call();
    EXPECT_EQ(prompts.toasts.last(), QStringLiteral(" tr:sessionTimeout"));
}

TEST_F(StatusCodePolicyTest, AnAnswerForThePreviousAccountPromptsNothingAndIsLoggedUnderItsOwnSite)
{
    const Reply replies[] = {
        {401, "Unauthorized (401)", "text/plain"},
        {307, ""},
        {400, "No required SSL certificate was sent", "text/plain"},
        {200, kSsoPage, "text/html"},
    };
    for (const auto &reply : replies) {
        SCOPED_TRACE(reply.status);
        signIn();
        on(*site, QStringLiteral("/p"), reply);
        auto errors = std::make_shared<int>(0);
        CallOptions<int> options;
        options.onErrorCallbackFunction = [errors](const ApiFailure &) { return ++*errors; };
        // Sent for account A; account B becomes active before the answer is read.
        auto pending = api.get<int>(siteUrl(QStringLiteral("/p")), [](const ApiResponse &) { return 0; },
                                    std::move(options));
        ApiAccount other = *account;
        other.baseUrl = QStringLiteral("https://b.example.com");
        other.authentication = QStringLiteral("Basic b3RoZXI=");
        other.generation = account->generation + 1;
        account = other;
        ASSERT_TRUE(await(std::move(pending)).has_value());
        EXPECT_EQ(prompts.total(), 0);
        EXPECT_TRUE(prompts.toasts.isEmpty());
        EXPECT_FALSE(api.policy().sessionExpiryHandled());
        const QString log = logText();
        const qsizetype record = log.lastIndexOf(QStringLiteral("host"));
        ASSERT_GE(record, 0);
        EXPECT_TRUE(log.mid(record, 200).contains(base(*site))) << "logged under the account it was made for";
        EXPECT_FALSE(log.contains(QStringLiteral("b.example.com")));
    }
}

TEST_F(StatusCodePolicyTest, FiveConcurrentExpiriesGiveOnePromptAndAClosedPromptRearms)
{
    on(*site, QStringLiteral("/p"), Reply{401, "Unauthorized (401)", "text/plain"});
    std::vector<QCoro::Task<std::optional<int>>> tasks;
    auto errors = std::make_shared<int>(0);
    for (int i = 0; i < 5; ++i) {
        CallOptions<int> options;
        options.onErrorCallbackFunction = [errors](const ApiFailure &) { return ++*errors; };
        tasks.push_back(api.get<int>(siteUrl(QStringLiteral("/p")), [](const ApiResponse &) { return 0; },
                                     std::move(options)));
    }
    ASSERT_TRUE(testing_support::waitUntil([&] { return *errors == 5; }));
    EXPECT_EQ(prompts.ssoPages, 1);

    call();
    EXPECT_EQ(prompts.ssoPages, 1) << "still open: no second prompt";
    ASSERT_TRUE(prompts.closePage);
    prompts.closePage();
    EXPECT_FALSE(api.policy().sessionExpiryHandled());
    call();
    EXPECT_EQ(prompts.ssoPages, 2) << "a later expiry prompts again";
}

TEST_F(StatusCodePolicyTest, EveryPromptKindRearmsOnceDealtWith)
{
    const Reply replies[] = {
        {307, ""},
        {200, kSsoPage, "text/html"},
        {400, "No required SSL certificate was sent", "text/plain"},
    };
    for (const auto &reply : replies) {
        SCOPED_TRACE(reply.status);
        on(*site, QStringLiteral("/p"), reply);
        prompts = RecordingPrompts{};
        call();
        EXPECT_EQ(prompts.total(), 1);
        ASSERT_TRUE(prompts.closePage);
        prompts.closePage();
        on(*site, QStringLiteral("/p"), Reply{401, "Unauthorized (401)", "text/plain"});
        call();
        EXPECT_EQ(prompts.ssoPages, reply.status == 400 ? 1 : 2);
        prompts.closePage();
    }
}

TEST_F(StatusCodePolicyTest, NoViewContextOrNoAccountOpensNothing)
{
    on(*site, QStringLiteral("/p"), Reply{401, "Unauthorized (401)", "text/plain"});
    api.policy().setPrompts(nullptr);
    EXPECT_EQ(call().errorCalls, 1);
    EXPECT_FALSE(api.policy().sessionExpiryHandled());

    api.policy().setPrompts(&prompts);
    signOut();
    EXPECT_EQ(call().errorCalls, 1);
    EXPECT_EQ(prompts.total(), 0);
    EXPECT_TRUE(prompts.toasts.isEmpty());
}

TEST_F(StatusCodePolicyTest, ExpiredPersonalAccessTokenIsProbedBeforePrompting)
{
    signIn(QStringLiteral("PAT"), QStringLiteral("Bearer pat-value"));
    on(*site, QStringLiteral("/p"), Reply{403, "{}"});
    on(*site, QStringLiteral("/rest/gadget/1.0/currentUser"), Reply{200, R"({"username":"ann"})"});
    call();
    EXPECT_EQ(api.policy().tokenProbesRunning(), 1);
    ASSERT_TRUE(testing_support::waitUntil([&] { return api.policy().tokenProbesRunning() == 0; }));
    EXPECT_EQ(site->requests().last().path, QStringLiteral("/rest/gadget/1.0/currentUser"));
    EXPECT_EQ(prompts.tokenPages, 0) << "the token still works";

    on(*site, QStringLiteral("/rest/gadget/1.0/currentUser"), Reply{401, "{}"});
    call();
    ASSERT_TRUE(testing_support::waitUntil([&] { return prompts.tokenPages == 1; }));
    EXPECT_EQ(prompts.toasts.last(), QStringLiteral("Session Expired! Generate a new token."));
    EXPECT_TRUE(api.policy().sessionExpiryHandled());
    const auto probe = site->requests().last();
    EXPECT_EQ(probe.header("Authorization"), QByteArray("Bearer pat-value"));
    prompts.closePage();
    EXPECT_FALSE(api.policy().sessionExpiryHandled());
}

TEST_F(StatusCodePolicyTest, GetWithoutErrorCallbackFailsQuietly)
{
    on(*site, QStringLiteral("/p"), Reply{404, "{}"});
    auto result = await(api.get<int>(siteUrl(QStringLiteral("/p")), [](const ApiResponse &) { return 1; }));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->has_value());
    EXPECT_TRUE(logText().isEmpty());
    EXPECT_EQ(prompts.total(), 0);
}

TEST_F(StatusCodePolicyTest, ConnectionFailureReachesTheErrorCallbackOnce)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    auto outcome = std::make_shared<Outcome>();
    CallOptions<int> options;
    options.className = QStringLiteral("Conn");
    options.onErrorCallbackFunction = [outcome](const ApiFailure &failure) {
        ++outcome->errorCalls;
        outcome->errorText = failure.text();
        return 0;
    };
    await(api.get<int>(QStringLiteral("http://localhost:%1/x").arg(port), [](const ApiResponse &) { return 1; },
                       std::move(options)));
    EXPECT_EQ(outcome->errorCalls, 1);
    EXPECT_TRUE(outcome->errorText.startsWith(QStringLiteral("SocketException"))) << outcome->errorText.toStdString();
    EXPECT_EQ(lastRecord(), QStringLiteral("error 404"));
    EXPECT_TRUE(logText().contains(QStringLiteral("\"response\": null")));
}

TEST_F(StatusCodePolicyTest, ThrowingSuccessCallbackReachesTheErrorCallback)
{
    on(*site, QStringLiteral("/p"), Reply{200, "{}"});
    auto errors = std::make_shared<QStringList>();
    CallOptions<int> options;
    options.onErrorCallbackFunction = [errors](const ApiFailure &failure) {
        errors->append(failure.text());
        return -1;
    };
    const auto result = await(api.get<int>(
        siteUrl(QStringLiteral("/p")), [](const ApiResponse &) -> int { throw std::runtime_error("parse failed"); },
        std::move(options)));
    EXPECT_EQ(result, std::optional<std::optional<int>>(-1));
    EXPECT_EQ(*errors, QStringList{QStringLiteral("parse failed")});
}

TEST_F(StatusCodePolicyTest, PutWithoutErrorCallbackFailsAfterThePolicy)
{
    on(*site, QStringLiteral("/p"), Reply{401, "Unauthorized (401)", "text/plain"});
    auto task = [this]() -> QCoro::Task<QString> {
        try {
            co_await api.put<int>(siteUrl(QStringLiteral("/p")));
            co_return QStringLiteral("completed");
        } catch (const ApiFailureException &error) {
            co_return QStringLiteral("failed %1").arg(error.failure().response->statusCode.value_or(0));
        }
    };
    EXPECT_EQ(await(task()), QStringLiteral("failed 401"));
    EXPECT_EQ(prompts.ssoPages, 1);
}

TEST_F(StatusCodePolicyTest, PostLogsItsPayloadOnlyWhenAllowed)
{
    on(*site, QStringLiteral("/p"), Reply{400, R"({"errorMessages":["bad"]})"});
    for (bool allowed : {true, false}) {
        QFile::remove(logDir.filePath(QStringLiteral("Trelliq_logs.txt")));
        CallOptions<int> options;
        options.data = boost::json::object{{"summary", "visible-summary"}};
        options.isPostDataRequired = allowed;
        await(api.post<int>(
            siteUrl(QStringLiteral("/p")), [](const ApiFailure &) { return 0; }, [](const ApiResponse &) { return 1; },
            std::move(options)));
        EXPECT_EQ(logText().contains(QStringLiteral("visible-summary")), allowed);
        EXPECT_EQ(site->requests().last().body, QByteArray(R"({"summary":"visible-summary"})"));
    }
}

} // namespace
