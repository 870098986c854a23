/*
 * Plays the server end of a streamed chat: it accepts TLS web sockets, notes what each client sent
 * and answers every prompt with a list of frames. A prompt takes the oldest queued reply if there
 * is one, and otherwise gets an answer built from its newest message. Both kinds, and frames
 * pushed by a test, leave through one function that defers sending to the event loop. The server
 * listens only once start() is called, so the host text is useful only after that.
 */
#include "support/fake_jira/ai_socket_host.h"

#include "support/fake_jira/jql_prompt_answer.h"
#include "support/fake_jira/test_certificates.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <boost/json.hpp>

namespace fake_jira {

namespace {

// Both arguments are JSON values so that either can be null: a part of an answer has a text and no
// finish reason, the closing chunk has "stop" and no text.
QByteArray chunkJson(const boost::json::value &content, const boost::json::value &finishReason)
{
    boost::json::object delta;
    delta["content"] = content;
    boost::json::object choice{{"index", 0}, {"delta", delta}, {"logprobs", nullptr}, {"finish_reason", finishReason}};
    boost::json::object chunk{{"id", "chatcmpl-fake"},
                              {"object", "chat.completion.chunk"},
                              {"created", 1710147600},
                              {"model", "gpt-4o"},
                              {"choices", boost::json::array{choice}}};
    return QByteArray::fromStdString(boost::json::serialize(boost::json::object{{"gptResponse", chunk}}));
}

/// The newest line of a prompt, without its "newMessage: " marker.
QString newestPrompt(const QString &userInput)
{
    // The last marker counts, since a prompt may carry earlier messages before it. The marker is
    // 12 characters long, so "newMessage: a newMessage: b" gives "b"; without a marker the whole
    // input is the prompt.
    const qsizetype at = userInput.lastIndexOf(QLatin1String("newMessage: "));
    QString prompt = at < 0 ? userInput : userInput.mid(at + 12);
    return prompt.trimmed();
}

} // namespace

AiSocketHost::Frame AiSocketHost::chunk(const QString &content)
{
    return text(chunkJson(boost::json::string(content.toStdString()), nullptr));
}

AiSocketHost::Frame AiSocketHost::finish()
{
    return text(chunkJson(nullptr, "stop"));
}

QList<AiSocketHost::Frame> AiSocketHost::answer(const QStringList &tokens)
{
    QList<Frame> frames;
    for (const QString &token : tokens)
        frames.append(chunk(token));
    frames.append(finish());
    return frames;
}

AiSocketHost::AiSocketHost(QObject *parent)
    : QObject(parent)
    , m_server(std::make_unique<QWebSocketServer>(QStringLiteral("fake AI backend"), QWebSocketServer::SecureMode))
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(TestCertificates::server());
    tls.setPrivateKey(TestCertificates::serverKey());
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(tls);
    connect(m_server.get(), &QWebSocketServer::newConnection, this, &AiSocketHost::accept);
}

AiSocketHost::~AiSocketHost()
{
    // The sockets are children of this object and are deleted after its members. Cutting their
    // connections first keeps a late disconnected signal from reaching m_clients when it is gone.
    for (QWebSocket *client : std::as_const(m_clients))
        client->disconnect(this);
    m_server->close();
}

bool AiSocketHost::start(quint16 port)
{
    // Port 0 lets the system pick a free port, which host() then reports.
    return m_server->listen(QHostAddress::LocalHost, port);
}

QString AiSocketHost::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort());
}

void AiSocketHost::queueReply(QList<Frame> frames)
{
    // An empty list is a reply too: it uses up the prompt's turn and sends nothing, so a test can
    // send the frames later with sendToAll().
    m_replies.append(std::move(frames));
}

void AiSocketHost::sendToAll(const QList<Frame> &frames)
{
    for (QWebSocket *client : std::as_const(m_clients))
        sendFrames(client, frames);
}

void AiSocketHost::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied until it gives
    // null.
    while (QWebSocket *client = m_server->nextPendingConnection()) {
        client->setParent(this);
        m_handshakes.append(client->request());
        m_clients.append(client);
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString &message) { answerPrompt(client, message); });
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_clients.removeAll(client);
            // The socket is still emitting its signal here, so it is deleted later from the event
            // loop.
            client->deleteLater();
        });
    }
}

void AiSocketHost::answerPrompt(QWebSocket *client, const QString &message)
{
    QString userInput;
    try {
        const boost::json::value json = boost::json::parse(message.toStdString());
        userInput = QString::fromStdString(std::string(json.at("userInput").as_string()));
    } catch (const std::exception &) {
        // A message that is not JSON, or has no "userInput" text, is taken whole as the prompt.
        userInput = message;
    }
    m_prompts.append(userInput);
    QList<Frame> reply;
    if (!m_replies.isEmpty()) {
        reply = m_replies.takeFirst();
    } else if (const std::optional<QString> jql = JqlPromptAnswer::to(newestPrompt(userInput))) {
        // Streamed a word a token, as the service sends a query.
        QStringList tokens;
        for (const QString &word : jql->split(u' '))
            tokens << word + u' ';
        // Each word got a blank, the last one too; dropping that one makes the joined chunks equal
        // the query. "a = b" goes out as "a ", "= ", "b".
        tokens.last().chop(1);
        reply = answer(tokens);
    } else {
        const QString asked = newestPrompt(userInput).left(60);
        reply = answer({QStringLiteral("You asked: "), asked, QStringLiteral(". Here is a **streamed** "),
                        QStringLiteral("answer with *some* markup.")});
    }
    // Sending is only scheduled here, so directly connected slots of promptReceived run with the
    // prompt recorded and no frame of its reply sent yet.
    sendFrames(client, reply);
    Q_EMIT promptReceived();
}

void AiSocketHost::sendFrames(QWebSocket *client, const QList<Frame> &frames)
{
    // The client is the timer's context, so nothing runs if it is deleted first. The pointer is
    // checked again for each frame because sending may end the connection, and frames after a
    // Close are dropped.
    QTimer::singleShot(0, client, [client = QPointer<QWebSocket>(client), frames] {
        for (const Frame &frame : frames) {
            if (!client)
                return;
            switch (frame.kind) {
            case Frame::Kind::Text:
                client->sendTextMessage(QString::fromUtf8(frame.data));
                break;
            case Frame::Kind::Binary:
                client->sendBinaryMessage(frame.data);
                break;
            case Frame::Kind::Close:
                client->close();
                return;
            }
        }
    });
}

} // namespace fake_jira
