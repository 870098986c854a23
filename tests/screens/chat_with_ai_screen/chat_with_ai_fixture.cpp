/*
 * Builds the chat's services from real API classes that talk to the fake site and the fake socket
 * host, and hands them to the bloc as callbacks and references into the fixture. `SetUp` has to
 * run before `chatServices` or `socket`, which dereference what it creates. Whatever uses those
 * services must be gone before the fixture is.
 */
#include "chat_with_ai_fixture.h"

#include "app_util/common_functions.h"

#include "support/fake_jira/push_routes.h"
#include "support/fake_jira/test_certificates.h"

#include <boost/json.hpp>

void ChatWithAiFixture::SetUp()
{
    FamilyTestFixture::SetUp();
    signIn();
    // The host must be running before the socket service is built, since its endpoint is taken
    // from it.
    ASSERT_TRUE(host.start());
    fake_jira::PushRoutes::installServlet(*site);
    on(*site, QStringLiteral("/rest/api/2/issue/TRL-1/comment"), Reply{201, R"({"id":"10100","body":"added"})"});
    on(*site, QStringLiteral("/rest/api/2/issue/TRL-1"), Reply{204, {}});
    analytics.configure({&recording});
    servlet.emplace(api);
    comments.emplace(api, [] { return QString(); });
    issues.emplace(api);
    ai.emplace(clock, CommonFunctions::aiSocketEndpoint(host.host()), fake_jira::TestCertificates::clientConfiguration());
}

void ChatWithAiFixture::TearDown()
{
    FamilyTestFixture::TearDown();
}

void ChatWithAiFixture::useCloud(bool cloud)
{
    setCloud(cloud);
    user->authenticationType = cloud ? QStringLiteral("generate_token") : QStringLiteral("Basic");
    user->authentication = QStringLiteral("Basic ZGVtb0BleGFtcGxlLmNvbTpkZW1vLWFwaS10b2tlbg==");
}

// The writes report only success or failure. The two follow-ups just count, so tests can tell how
// often each ran.
ChatWithAiServices ChatWithAiFixture::chatServices()
{
    ChatIssueWrites writes;
    writes.addComment = [this](QString issueKey, QString body, bool internal) -> QCoro::Task<bool> {
        const std::optional<bool> flag = internal;
        const QString caller = QStringLiteral("ChatWithAiBloc");
        const auto added = co_await comments->addAComment(flag, issueKey, body, caller);
        co_return added.has_value();
    };
    writes.updateDescription = [this](QString issueKey, QString description) -> QCoro::Task<bool> {
        // Keeps the UTF-8 bytes alive while the JSON object is built from a view of them.
        const QByteArray text = description.toUtf8();
        boost::json::object fields{{"description", std::string_view(text.constData(), std::size_t(text.size()))}};
        boost::json::object body{{"fields", fields}};
        const QString caller = QStringLiteral("ChatWithAiBloc");
        const auto saved = co_await issues->updateIssue(issueKey, std::move(body), caller);
        co_return saved.has_value();
    };
    writes.commentAdded = [this] { ++commentsAdded; };
    writes.descriptionSaved = [this] { ++descriptionsSaved; };
    return ChatWithAiServices{[this] { return user; }, *servlet, preferences, analytics, writes};
}

LumeqServicePtr ChatWithAiFixture::socket()
{
    return CommonFunctions::getWebSocket(*ai, *user);
}
