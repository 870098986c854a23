/*
 * Checks that a prompt asking for JQL gets the fixed query JqlPromptAnswer::kJql, first from the
 * matching function alone and then through each deployment's endpoint. The Cloud path collects an
 * answer streamed over a secure WebSocket, while the Data Center path reads it whole from one HTTP
 * reply. Both endpoint tests then pass the same query to a fake site's search and expect issues
 * back, so the constant has to stay a query that the search accepts and that matches the generated
 * issues. Ordinary prompts are sent as well, to show that the chat replies are unchanged.
 */
#include "site_client.h"

#include "support/await.h"
#include "support/fake_jira/ai_socket_host.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/jql_prompt_answer.h"
#include "support/fake_jira/test_certificates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

// The AI add-on's answer to the natural-language search on each deployment: Cloud's socket
// and the Data Center servlet answer a request for JQL with a query the site's own search
// runs, and anything else as before.
namespace {

using fake_jira::FakeJira;
using fake_jira::JqlPromptAnswer;

// The question is appended straight after the closing colon and space, so the trailing space
// belongs to the prompt.
constexpr const char *kCloudInstruction =
    "Act as Jira expert and convert this natural language into precise and accurate JQL query that adhere to Jira's "
    "syntax to search for issues.Provide only the JQL query as output, without any Markdown formatting, code blocks or "
    "additional explanations.If the request is ambiguous, construct a query that handles the most likely "
    "interpretation: ";

// The Data Center prompt opens on a line break and an indent, as the app writes it.
constexpr const char *kDataCenterPrompt = "\n            You are an expert Jira Query Language (JQL) generator.\n"
                                          "            Your task is to convert any natural language request into a valid JQL query.\n"
                                          "            User Request:\n            \"open bugs\"\n            ";

// Sends one prompt over a socket to the host and gathers the streamed answer.
QString streamedAnswer(fake_jira::AiSocketHost &host, const QString &userInput)
{
    QWebSocket socket;
    // The TLS settings have to be in place before open() starts the wss handshake.
    socket.setSslConfiguration(fake_jira::TestCertificates::clientConfiguration());
    QString answer;
    bool finished = false;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString &frame) {
        // A missing key or an empty array yields an undefined value in Qt's JSON classes, so a
        // frame of another shape adds an empty string instead of failing.
        const QJsonObject choice = QJsonDocument::fromJson(frame.toUtf8()).object().value(u"gptResponse").toObject()
                                       .value(u"choices").toArray().at(0).toObject();
        answer += choice.value(u"delta").toObject().value(u"content").toString();
        // Once set, the flag stays set. It is updated after the append, so text carried by the
        // frame that says "stop" is kept.
        finished = finished || choice.value(u"finish_reason").toString() == u"stop";
    });
    socket.open(QUrl(QStringLiteral("wss://") + host.host()));
    // Opening is asynchronous, and a message can be sent only once connected. EXPECT is used
    // because ASSERT needs a function returning void; after a failed wait the function carries on
    // and returns whatever text has arrived.
    EXPECT_TRUE(testing_support::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{"userInput", userInput}}).toJson(QJsonDocument::Compact)));
    EXPECT_TRUE(testing_support::waitUntil([&] { return finished; }));
    return answer;
}

TEST(AiJqlAnswer, EachDeploymentsInstructionAsksForTheSetQuery)
{
    struct Case {
        const char *name;
        QString prompt;
        bool asksForJql;
    };
    // The last case puts "Please: " ahead of the full instruction and expects no query: containing
    // the words is not enough.
    const Case cases[] = {
        {"Cloud's instruction and the question", QLatin1String(kCloudInstruction) + QStringLiteral("open bugs"), true},
        {"Data Center's prompt", QLatin1String(kDataCenterPrompt), true},
        {"a chat about an issue", QStringLiteral("Summarise TRL-1"), false},
        {"the instruction's words later in a prompt", QStringLiteral("Please: ") + QLatin1String(kCloudInstruction), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JqlPromptAnswer::to(c.prompt), c.asksForJql ? std::optional<QString>(QLatin1String(JqlPromptAnswer::kJql))
                                                              : std::nullopt);
    }
}

TEST(AiJqlAnswer, CloudsSocketStreamsTheQueryAndTheSiteRunsIt)
{
    fake_jira::AiSocketHost host;
    ASSERT_TRUE(host.start());
    const QString instruction = QLatin1String(kCloudInstruction) + QStringLiteral("issues of the Trelliq project, newest first");
    // The socket message wraps the instruction in "newMessage: " and a line break, and must still
    // yield the query.
    EXPECT_EQ(streamedAnswer(host, QStringLiteral("newMessage: ") + instruction + u'\n'), QLatin1String(JqlPromptAnswer::kJql));
    // Other prompts get the chat's own answer, and a scripted reply still comes first.
    EXPECT_TRUE(streamedAnswer(host, QStringLiteral("newMessage: hello\n")).startsWith(u"You asked: hello"));
    // Queued only after the two prompts above, which need the host's own answers. The next prompt
    // repeats the instruction that produced kJql, so getting "status = Done" shows that the script
    // wins over the match.
    host.queueReply(fake_jira::AiSocketHost::answer({QStringLiteral("status = Done")}));
    EXPECT_EQ(streamedAnswer(host, QStringLiteral("newMessage: ") + instruction + u'\n'), u"status = Done");

    FakeJira site(FakeJira::Options{.issues = 20});
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    // Encoding keeps the query's spaces and operators inside the one jql parameter: "status =
    // Done" would travel as "status%20%3D%20Done".
    const SiteAnswer found = client.get(QStringLiteral("/rest/api/3/search/jql?jql=")
                                        + QString::fromLatin1(QUrl::toPercentEncoding(QLatin1String(JqlPromptAnswer::kJql))));
    ASSERT_EQ(found.status, 200) << found.body.toStdString();
    EXPECT_FALSE(found.json().value(u"issues").toArray().isEmpty());
}

TEST(AiJqlAnswer, TheDataCenterServletAnswersThePromptWithTheQuery)
{
    FakeJira site(FakeJira::Options{.deployment = FakeJira::Deployment::DataCenter, .issues = 20});
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    // The answer sits under data.choices[0].message.content, not in the delta pieces of the
    // socket's frames. A reply lacking that path gives an empty string, which fails the
    // comparisons below.
    const auto contentOf = [&](const char *prompt) {
        const QByteArray body = QJsonDocument(QJsonObject{{"userInput", QLatin1String(prompt)}}).toJson(QJsonDocument::Compact);
        const SiteAnswer answer = client.post(QStringLiteral("/plugins/servlet/lumeq/ai-response"), body);
        EXPECT_EQ(answer.status, 200);
        return answer.json().value(u"data").toObject().value(u"choices").toArray().at(0).toObject()
            .value(u"message").toObject().value(u"content").toString();
    };
    EXPECT_EQ(contentOf(kDataCenterPrompt), QLatin1String(JqlPromptAnswer::kJql));
    EXPECT_EQ(contentOf("hello"), u"You said: hello");

    const SiteAnswer found = client.get(QStringLiteral("/rest/api/2/search?jql=")
                                        + QString::fromLatin1(QUrl::toPercentEncoding(QLatin1String(JqlPromptAnswer::kJql))));
    ASSERT_EQ(found.status, 200) << found.body.toStdString();
    const QJsonArray issues = found.json().value(u"issues").toArray();
    // Stops here on an empty result, so the key check below always looks at a real issue.
    ASSERT_FALSE(issues.isEmpty());
    EXPECT_TRUE(issues.at(0).toObject().value(u"key").toString().startsWith(u"TRL-"));
}

} // namespace
