/*
 * Exercises the AI chat socket over a real encrypted connection to a scripted host in the test
 * process. A test queues the frames of a reply, sends a prompt, and the host answers it with those
 * frames, which the service turns into signals or into the single result of sendMessageAndWait.
 * Replies must be queued before the prompt that is to receive them. Network progress is awaited by
 * polling, while the answer timeout runs on a manual clock that moves only when a test advances
 * it.
 */
#include "app_util/common_functions.h"
#include "local_data/records/user.h"
#include "network/web_socket_manager/ai_service.h"

#include "support/await.h"
#include "support/fake_jira/ai_socket_host.h"
#include "support/fake_jira/test_certificates.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using fake_jira::AiSocketHost;
using testing_support::await;
using testing_support::waitUntil;

namespace {

/// Everything a service raised, in order: "token:<text>", "done", "error:<text>", "closed".
class SocketEvents
{
public:
    // Signals raised before this object exists are not recorded, so create it before the prompt
    // whose events matter.
    explicit SocketEvents(LumeqService &service)
    {
        QObject::connect(&service, &LumeqService::tokenReceived, &m_context,
                         [this](const QString &token) { events << QStringLiteral("token:") + token; });
        QObject::connect(&service, &LumeqService::completed, &m_context,
                         [this](bool done) { events << (done ? QStringLiteral("done") : QStringLiteral("not done")); });
        QObject::connect(&service, &LumeqService::errorReceived, &m_context,
                         [this](const QString &error) { events << QStringLiteral("error:") + error; });
        QObject::connect(&service, &LumeqService::streamsClosed, &m_context,
                         [this] { events << QStringLiteral("closed"); });
    }
    QStringList events;

private:
    // The connections use this object as their context, so they end with it. It is declared after
    // the list and is therefore destroyed first, which leaves no handler that could write to a
    // list already gone.
    QObject m_context;
};

class LumeqServiceTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a host
    // that did not start.
    void SetUp() override { ASSERT_TRUE(host.start()); }

    // The client configuration makes the host's test certificate acceptable. Without it the
    // connection fails, as the last test shows.
    AIService trustedAi()
    {
        return AIService(clock, CommonFunctions::aiSocketEndpoint(host.host()),
                         fake_jira::TestCertificates::clientConfiguration());
    }
    // Returns once the handshake is through. It uses EXPECT because ASSERT can't be used in a
    // function that returns a value, so after a failed wait the caller still gets the service,
    // though not open.
    LumeqServicePtr connected(const HeaderMap &headers = {{QStringLiteral("JIRA_URL"), QStringLiteral("https://x")}})
    {
        LumeqServicePtr service = trustedAi().create(headers);
        EXPECT_TRUE(waitUntil([&] { return service->status() == LumeqService::Status::Open; }));
        return service;
    }
    /// Sends one prompt and waits for the token that closes the scripted reply.
    QStringList answerTo(LumeqService &service, QList<AiSocketHost::Frame> frames)
    {
        // Some frames raise no event, and a wait for events could not tell "none" from "not yet".
        // The END token arrives after the frames under test, so once it is seen their events are
        // complete; it is then taken out of the result.
        frames << AiSocketHost::chunk(QStringLiteral("END"));
        host.queueReply(frames);
        SocketEvents recorded(service);
        service.sendMessage({QStringLiteral("prompt")});
        EXPECT_TRUE(waitUntil([&] { return recorded.events.contains(QStringLiteral("token:END")); }));
        recorded.events.removeAll(QStringLiteral("token:END"));
        return recorded.events;
    }

    // Time stands still unless a test moves it, so a slow machine can't set off the answer
    // timeout.
    ManualClock clock;
    AiSocketHost host;
};

// Only two of the four authentication types put credentials in the handshake. A generated token
// goes out without its "Basic " prefix, a cookie goes out whole, and the other two types send
// neither header.
TEST_F(LumeqServiceTest, HandshakeCarriesTheAccountsHeadersByAuthenticationType)
{
    struct Case
    {
        const char *type;
        const char *authentication;
        // Null means that neither of the two credential headers may be present.
        const char *header;
        const char *value;
    };
    const Case cases[] = {
        {"generate_token", "Basic ZGVtb0BleGFtcGxlLmNvbTp0b2tlbg==", "JIRA_AUTH_X", "ZGVtb0BleGFtcGxlLmNvbTp0b2tlbg=="},
        {"Cookie", "JSESSIONID=abc; atl.xsrf.token=def", "JIRA_COOKIE_X", "JSESSIONID=abc; atl.xsrf.token=def"},
        {"Basic", "Basic ZGVtbzpwYXNz", nullptr, nullptr},
        {"PAT", "Bearer secret", nullptr, nullptr},
    };
    const AIService ai = trustedAi();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        User user;
        user.baseUrl = QStringLiteral("https://acme.atlassian.net");
        user.authenticationType = QString::fromLatin1(c.type);
        user.authentication = QString::fromLatin1(c.authentication);
        // The host keeps the handshakes of earlier rows, so the wait is for one more than before,
        // and the last entry then belongs to this row.
        const qsizetype before = host.handshakes().size();
        LumeqServicePtr service = CommonFunctions::getWebSocket(ai, user);
        ASSERT_TRUE(waitUntil([&] { return host.handshakes().size() == before + 1; }));
        const QNetworkRequest &handshake = host.handshakes().last();
        EXPECT_EQ(handshake.rawHeader("JIRA_URL"), QByteArray("https://acme.atlassian.net"));
        // Both names are checked in every row, so a token row also proves that no cookie header
        // was sent. The names are compared as QLatin1String because comparing the bare pointers
        // would compare addresses, not text.
        for (const char *name : {"JIRA_AUTH_X", "JIRA_COOKIE_X"}) {
            if (c.header && QLatin1String(name) == QLatin1String(c.header))
                EXPECT_EQ(handshake.rawHeader(name), QByteArray(c.value)) << name;
            else
                EXPECT_FALSE(handshake.hasRawHeader(name)) << name;
        }
    }
}

TEST_F(LumeqServiceTest, FramesBecomeTokensCompletionsAndErrors)
{
    struct Case
    {
        const char *name;
        QList<AiSocketHost::Frame> frames;
        QStringList events;
    };
    // "created" holds text here, and a frame with a field of the wrong type is reported as an
    // error that quotes the whole frame.
    const QByteArray wrongType = R"({"gptResponse":{"object":"chat.completion.chunk","created":"soon","choices":[]}})";
    const QByteArray deltaText = R"({"gptResponse":{"object":"chat.completion.chunk","choices":[{"delta":"hi"}]}})";
    // A chunk ends the answer by its finish_reason, whose content is then dropped, or by null
    // content. An empty list of choices is an error even for a whole completion, which is
    // otherwise ignored. Text that is no JSON object is an error quoting it, except a status text
    // with 200, which is a complete answer in itself.
    const Case cases[] = {
        {"tokens then finish", AiSocketHost::answer({QStringLiteral("Hel"), QStringLiteral("lo")}),
         {"token:Hel", "token:lo", "done"}},
        {"finish with content keeps no content",
         {AiSocketHost::text(R"({"gptResponse":{"object":"chat.completion.chunk","choices":[{"delta":{"content":"x"},"finish_reason":"stop"}]}})")},
         {"done"}},
        {"null content ends the answer",
         {AiSocketHost::text(R"({"gptResponse":{"object":"chat.completion.chunk","choices":[{"delta":{"content":null}}]}})")},
         {"done"}},
        {"only the first choice counts",
         {AiSocketHost::text(R"({"gptResponse":{"object":"chat.completion.chunk","choices":[{"delta":{"content":"a"}},{"delta":{"content":"b"}}]}})")},
         {"token:a"}},
        {"a whole completion is ignored",
         {AiSocketHost::text(R"({"gptResponse":{"object":"chat.completion","choices":[{"delta":{"content":"a"},"finish_reason":"stop"}]}})")},
         {}},
        {"a whole completion without choices",
         {AiSocketHost::text(R"({"gptResponse":{"object":"chat.completion","choices":[]}})")},
         {"error:No GPT choices available."}},
        {"a chunk without choices", {AiSocketHost::text(R"({"gptResponse":{"object":"chat.completion.chunk","choices":[]}})")},
         {"error:No GPT choices available."}},
        {"no gptResponse", {AiSocketHost::text(R"({"other":1})")}, {"error:No GPT response found."}},
        {"null gptResponse", {AiSocketHost::text(R"({"gptResponse":null})")}, {"error:No GPT response found."}},
        {"a value of the wrong type", {AiSocketHost::text(wrongType)}, {"error:" + QString::fromUtf8(wrongType)}},
        {"a delta that is no object", {AiSocketHost::text(deltaText)}, {"error:" + QString::fromUtf8(deltaText)}},
        {"a status text with 200", {AiSocketHost::text("Status 200 OK")}, {"token:Status 200 OK", "done"}},
        {"other text", {AiSocketHost::text("backend busy")}, {"error:backend busy"}},
        {"a JSON list", {AiSocketHost::text("[1]")}, {"error:[1]"}},
    };
    // All rows share one connection, so each also shows that the errors and completions before it
    // left the socket usable.
    LumeqServicePtr service = connected();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answerTo(*service, c.frames), c.events);
    }
    // A binary frame is refused whatever it contains. Just the start of the message is fixed here;
    // the rest is left open.
    const QStringList binary = answerTo(*service, {AiSocketHost::binary(R"({"gptResponse":{}})")});
    ASSERT_EQ(binary.size(), 1);
    EXPECT_TRUE(binary.first().startsWith(QStringLiteral("error:Invalid message format: "))) << binary.first().toStdString();
}

TEST_F(LumeqServiceTest, PromptFramesCarryTheLastThreeEntriesOfTheHistory)
{
    struct Case
    {
        QStringList history;
        QString userInput;
    };
    // At most the last three entries are sent, each with a label and a closing line break: the
    // last as newMessage, those before it as oldMessage. With four entries "one" falls away. An
    // empty history still sends a frame, an empty one, and a line break inside an entry stays as
    // it is.
    const Case cases[] = {
        {{}, QString()},
        {{"one"}, "newMessage: one\n"},
        {{"one", "two\nlines", "three"}, "oldMessage: one\noldMessage: two\nlines\nnewMessage: three\n"},
        {{"one", "two", "three", "four"}, "oldMessage: two\noldMessage: three\nnewMessage: four\n"},
    };
    // Sent before the handshake completes: the service holds the frames until it has.
    LumeqServicePtr service = trustedAi().create({});
    // sendMessage answers true although the socket may still be connecting: the frame counts as
    // accepted once it is held.
    for (const Case &c : cases)
        EXPECT_TRUE(service->sendMessage(c.history));
    // Waiting for the full count makes the indexes below valid. Comparing by position then checks
    // that held frames leave in the order they were sent.
    ASSERT_TRUE(waitUntil([&] { return host.prompts().size() == qsizetype(std::size(cases)); }));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(host.prompts().at(qsizetype(i)), cases[i].userInput) << i;
}

TEST_F(LumeqServiceTest, SendAndWaitCompletesWithTheWholeAnswerOrTheFirstFailure)
{
    LumeqServicePtr service = connected();
    // The reply comes as two chunks and a finish, and the call returns them joined: "status = "
    // and "Done" give "status = Done".
    host.queueReply(AiSocketHost::answer({QStringLiteral("status = "), QStringLiteral("Done")}));
    const auto answer = await(service->sendMessageAndWait(QStringLiteral("find done issues")));
    ASSERT_TRUE(answer && answer->hasValue());
    EXPECT_EQ(answer->value(), QStringLiteral("status = Done"));
    // The single text is sent like a history with one entry, so it carries the newMessage label
    // and no older lines.
    EXPECT_EQ(host.prompts().last(), QStringLiteral("newMessage: find done issues\n"));

    // The error ends the call; the completion after it changes nothing.
    host.queueReply({AiSocketHost::text("quota exceeded"), AiSocketHost::chunk(QStringLiteral("late")), AiSocketHost::finish()});
    const auto failed = await(service->sendMessageAndWait(QStringLiteral("again")));
    ASSERT_TRUE(failed && failed->isError());
    EXPECT_EQ(failed->error().message, QStringLiteral("Failed to send message and wait for response: quota exceeded"));
}

TEST_F(LumeqServiceTest, SendAndWaitTimesOutOnTheClockAndDropsItsListeners)
{
    LumeqServicePtr service = connected();
    // An empty reply makes the host take the prompt and say nothing, so only the clock can end the
    // call.
    host.queueReply({});
    auto call = service->sendMessageAndWait(QStringLiteral("silence"));
    // The prompt must have reached the host before time moves, so that the silence being timed is
    // the host's and not a delay in sending.
    ASSERT_TRUE(waitUntil([&] { return host.prompts().size() == 1; }));
    // One millisecond short of the limit the timer is still pending; the next millisecond fires
    // it. Together the two steps pin the limit exactly.
    clock.advanceMs(LumeqService::kAnswerTimeoutMs - 1);
    EXPECT_EQ(clock.pendingCount(), 1u);
    clock.advanceMs(1);
    const auto outcome = await(std::move(call));
    ASSERT_TRUE(outcome && outcome->isError());
    EXPECT_EQ(outcome->error().message,
              QStringLiteral("Failed to send message and wait for response: WebSocket response timed out after 30 seconds"));
    // Nothing of the timed-out call is left to take the next answer.
    host.queueReply(AiSocketHost::answer({QStringLiteral("next")}));
    const auto next = await(service->sendMessageAndWait(QStringLiteral("next")));
    ASSERT_TRUE(next && next->hasValue());
    EXPECT_EQ(next->value(), QStringLiteral("next"));
    // A call that gets its answer also takes back its timer. One left behind could fire later,
    // during another call.
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(LumeqServiceTest, TheSocketsEndClosesTheStreamsAndFailsWhatWaits)
{
    LumeqServicePtr service = connected();
    SocketEvents recorded(*service);
    // The socket closes after one chunk and without a finish, so the call is still waiting when
    // the connection ends.
    host.queueReply({AiSocketHost::chunk(QStringLiteral("par")), AiSocketHost::close()});
    auto call = service->sendMessageAndWait(QStringLiteral("anything"));
    const auto outcome = await(std::move(call));
    ASSERT_TRUE(outcome && outcome->isError());
    EXPECT_TRUE(outcome->error().message.startsWith(QStringLiteral("Failed to send message and wait for response: ")));
    // The call may return before the closing signal is raised, so the events are read only after
    // "closed" has arrived.
    ASSERT_TRUE(waitUntil([&] { return recorded.events.contains(QStringLiteral("closed")); }));
    // Listeners keep the partial text they were already given, although the waiting call reports a
    // failure and returns none of it.
    EXPECT_EQ(recorded.events.first(), QStringLiteral("token:par"));
    EXPECT_EQ(recorded.events.last(), QStringLiteral("closed"));
    EXPECT_TRUE(service->hasEnded());
    // After the end a send is refused with false and a waiting call fails with an error. The
    // host's count of one prompt below confirms that neither was sent.
    EXPECT_FALSE(service->sendMessage({QStringLiteral("after the end")}));
    const auto ended = await(service->sendMessageAndWait(QStringLiteral("after the end")));
    ASSERT_TRUE(ended && ended->isError());
    EXPECT_EQ(host.prompts().size(), 1);
}

// A backend that streams without end: a message or an answer past the bound
// ends the exchange with the error and closes the socket; one within it is
// an answer like any other.
TEST_F(LumeqServiceTest, AnAnswerPastTheSizeBoundEndsTheExchangeAndTheSocket)
{
    // 1,048,576 characters. Five of these exceed the 4 MB of the error text and three stay below
    // it.
    const QString megabyte(1024 * 1024, QLatin1Char('a'));
    const QString tooLarge = QStringLiteral("WebSocket Error: the answer is larger than 4 MB");
    struct Case
    {
        const char *name;
        QList<AiSocketHost::Frame> frames;
        /// The answer's length, or none when it is refused.
        std::optional<qsizetype> answered;
    };
    // The first row repeats four bytes one time more than the bound divided by four, which always
    // lands just past it: a bound of 1000 would give 251 copies, or 1004 bytes. The third row has
    // no chunk that is too large by itself, so only the running total can stop it.
    const Case cases[] = {
        // A status frame, which would be taken as a whole answer.
        {"one message past the bound", {AiSocketHost::text(QByteArray("200 ").repeated(LumeqService::kMaxMessageBytes / 4 + 1)), AiSocketHost::finish()},
         std::nullopt},
        {"one chunk past the bound", {AiSocketHost::chunk(megabyte.repeated(5)), AiSocketHost::finish()}, std::nullopt},
        {"chunks past the bound together", AiSocketHost::answer(QStringList(5, megabyte)), std::nullopt},
        {"chunks within the bound", AiSocketHost::answer(QStringList(3, megabyte)), 3 * megabyte.size()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own connection, because a refused answer ends the socket.
        LumeqServicePtr service = connected();
        SocketEvents recorded(*service);
        host.queueReply(c.frames);
        const auto outcome = await(service->sendMessageAndWait(QStringLiteral("tell me everything")));
        ASSERT_TRUE(outcome);
        if (c.answered) {
            ASSERT_TRUE(outcome->hasValue()) << outcome->error().message.toStdString();
            EXPECT_EQ(outcome->value().size(), *c.answered);
            // An answer within the bound leaves the connection open for the next prompt.
            EXPECT_FALSE(service->hasEnded());
            continue;
        }
        ASSERT_TRUE(outcome->isError());
        // The expected text is shorter than 200 characters, so cutting the message does not weaken
        // the comparison. It keeps a failing run from printing megabytes.
        EXPECT_EQ(outcome->error().message.left(200), QStringLiteral("Failed to send message and wait for response: ") + tooLarge);
        ASSERT_TRUE(waitUntil([&] { return recorded.events.contains(QStringLiteral("closed")); }));
        EXPECT_TRUE(recorded.events.contains(QStringLiteral("error:") + tooLarge)) << recorded.events.join(QLatin1Char('|')).left(300).toStdString();
        // A refused answer must not look complete to listeners, even though the host queued a
        // finish after the oversized frames.
        EXPECT_FALSE(recorded.events.contains(QStringLiteral("done")));
        // Chunks that came before the bound was reached may already have been raised. The sum of
        // their lengths, without the six characters of "token:", must stay within the limit.
        qsizetype streamed = 0;
        for (const QString &event : recorded.events)
            streamed += event.startsWith(QStringLiteral("token:")) ? event.size() - 6 : 0;
        EXPECT_LE(streamed, LumeqService::kMaxAnswerLength);
        EXPECT_TRUE(service->hasEnded());
        // The host sees the connection go as well, so the service closed the socket and did not
        // merely stop listening.
        EXPECT_TRUE(waitUntil([&] { return host.openConnections() == 0; }));
    }
}

TEST_F(LumeqServiceTest, NoSocketOpensWithoutATrustedSecureBackend)
{
    // No host configured: no socket, one error, the streams end.
    LumeqServicePtr unset = AIService(clock, CommonFunctions::aiSocketEndpoint(QString())).create({});
    // The recorder is attached after create, yet it misses nothing: the failure is raised later,
    // while waitUntil lets events run. The count of two below depends on that.
    SocketEvents unsetEvents(*unset);
    ASSERT_TRUE(waitUntil([&] { return unsetEvents.events.contains(QStringLiteral("closed")); }));
    ASSERT_EQ(unsetEvents.events.size(), 2);
    EXPECT_TRUE(unsetEvents.events.first().startsWith(QStringLiteral("error:WebSocket connection failed: ")));

    // The fake's certificate is not trusted without the test CA: the headers never go out.
    LumeqServicePtr untrusted = AIService(clock, CommonFunctions::aiSocketEndpoint(host.host()))
                                    .create({{QStringLiteral("JIRA_AUTH_X"), QStringLiteral("secret")}});
    SocketEvents untrustedEvents(*untrusted);
    ASSERT_TRUE(waitUntil([&] { return untrustedEvents.events.contains(QStringLiteral("closed")); }));
    // This prefix differs from the one for a missing host: here a connection was tried and failed,
    // there none was opened.
    EXPECT_TRUE(untrustedEvents.events.first().startsWith(QStringLiteral("error:WebSocket Error: ")));
    EXPECT_TRUE(host.handshakes().isEmpty());

    // The setting has to be a plain host. A scheme, even https, or a path gives no endpoint at
    // all, so a wrong setting is refused before any connection is tried.
    for (const char *setting : {"ws://127.0.0.1:1", "host/with/path", "https://127.0.0.1"})
        EXPECT_FALSE(CommonFunctions::aiSocketEndpoint(QString::fromLatin1(setting))) << setting;
}

} // namespace
