#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QStringList>

#include <memory>

class QWebSocket;
class QWebSocketServer;

namespace fake_jira {

/// The AI backend's web socket, on 127.0.0.1 over TLS with the test server
/// certificate: records each handshake's headers and each prompt, and answers
/// a prompt with the next scripted reply (or, unscripted, the set query of
/// JqlPromptAnswer to a request for JQL and a short answer streamed in parts to
/// anything else). Frames go out from the event loop, never inside the call
/// that received the prompt.
class AiSocketHost : public QObject
{
    Q_OBJECT
public:
    struct Frame
    {
        enum class Kind { Text, Binary, Close };
        Kind kind = Kind::Text;
        QByteArray data;
    };
    static Frame text(const QByteArray &text) { return {Frame::Kind::Text, text}; }
    static Frame binary(const QByteArray &data) { return {Frame::Kind::Binary, data}; }
    static Frame close() { return {Frame::Kind::Close, {}}; }
    /// A streamed chunk frame carrying `content`.
    static Frame chunk(const QString &content);
    /// The chunk that ends an answer.
    static Frame finish();
    /// One chunk per token, then the finishing chunk.
    static QList<Frame> answer(const QStringList &tokens);

    explicit AiSocketHost(QObject *parent = nullptr);
    ~AiSocketHost() override;

    bool start(quint16 port = 0);
    /// "127.0.0.1:<port>", the form of the app's AI backend host setting.
    QString host() const;

    /// The reply to the next prompt that has none queued yet.
    void queueReply(QList<Frame> frames);
    /// Sends frames to every open connection now (the rest of a held answer).
    void sendToAll(const QList<Frame> &frames);

    /// The opening handshake of every connection with its headers, oldest first.
    const QList<QNetworkRequest> &handshakes() const { return m_handshakes; }
    /// The "userInput" of every prompt received, oldest first.
    const QStringList &prompts() const { return m_prompts; }
    int openConnections() const { return int(m_clients.size()); }

Q_SIGNALS:
    void promptReceived();

private:
    void accept();
    void answerPrompt(QWebSocket *client, const QString &message);
    void sendFrames(QWebSocket *client, const QList<Frame> &frames);

    std::unique_ptr<QWebSocketServer> m_server;
    QList<QWebSocket *> m_clients;
    QList<QList<Frame>> m_replies;
    QList<QNetworkRequest> m_handshakes;
    QStringList m_prompts;
};

} // namespace fake_jira
