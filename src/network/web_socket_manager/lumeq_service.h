#pragma once

#include "network/app_service/header_map.h"
#include "network/app_service/result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class Clock;
class QWebSocket;

/// The client of the AI backend's web socket. It connects when it is made,
/// sends prompts as {"userInput": text} frames and splits the streamed answer
/// into three signals: tokens, completions and error texts. Signals are
/// delivered from the event loop in the order they were raised; once the
/// socket ends (either side) `streamsClosed` follows and nothing more comes.
/// Frames carry no request id, so one prompt at a time. A frame, message or
/// answer past its bound ends the exchange with an error and closes the socket.
class LumeqService : public QObject
{
    Q_OBJECT
public:
    enum class Status { Connecting, Open, Ended, Disconnected };

    static constexpr qint64 kAnswerTimeoutMs = 30000;
    /// The largest frame or message taken from the backend, in bytes.
    static constexpr qint64 kMaxMessageBytes = 4 * 1024 * 1024;
    /// The longest answer one prompt may stream, in characters.
    static constexpr qsizetype kMaxAnswerLength = 4 * 1024 * 1024;

    /// `endpoint` must be a wss:// address: the headers carry the account's
    /// credentials. Without one, the service ends at once with an error.
    /// `tls` replaces the default TLS configuration (tests trust their own CA).
    LumeqService(std::optional<QUrl> endpoint, HeaderMap headers, Clock &clock,
                 std::optional<QSslConfiguration> tls = std::nullopt, QObject *parent = nullptr);
    ~LumeqService() override;

    /// Opens the socket; done by the constructor.
    void connectSocket();
    /// Sends the last three prompts of `history` (the newest last) as one
    /// frame. False when the socket has ended and nothing can go out.
    bool sendMessage(const QStringList &history);
    /// One prompt without history; completes with the whole answer, or an
    /// error after kAnswerTimeoutMs on the clock.
    QCoro::Task<Result<QString>> sendMessageAndWait(QString prompt);
    /// Closes the socket normally and the streams; later calls do nothing.
    void disconnectSocket();

    Status status() const { return m_status; }
    /// Ended or disconnected: no answer can arrive any more.
    bool hasEnded() const { return m_status == Status::Ended || m_status == Status::Disconnected; }

    /// The "userInput" text for a prompt history.
    static QString userInput(const QStringList &history);

Q_SIGNALS:
    void tokenReceived(const QString &token);
    void completed(bool done);
    void errorReceived(const QString &error);
    void streamsClosed();

private:
    void readFrame(const QString &text, bool isText);
    void sendFrame(const QString &userInput);
    void addToken(const QString &token);
    void addCompletion();
    void addError(const QString &error);
    /// Reports the answer as too large and closes the socket.
    void refuseLargeAnswer();
    void endStreams(Status status);
    /// Runs `deliver` from the event loop unless the streams closed first.
    void post(std::function<void()> deliver);

    std::optional<QUrl> m_endpoint;
    HeaderMap m_headers;
    Clock &m_clock;
    std::optional<QSslConfiguration> m_tls;
    std::unique_ptr<QWebSocket> m_channel;
    Status m_status = Status::Connecting;
    bool m_streamsClosed = false;
    /// Characters of the answer streamed since the last prompt or completion.
    qsizetype m_answerLength = 0;
    /// Bytes of the message whose frames are arriving.
    qsizetype m_messageBytes = 0;
    /// Frames sent before the handshake completed go out once it has.
    QStringList m_queued;
};

/// Owns a service and hands it to the event loop for deletion, since the
/// owner may let go of it from inside one of its signals.
struct LumeqServiceDeleter
{
    void operator()(LumeqService *service) const;
};
using LumeqServicePtr = std::unique_ptr<LumeqService, LumeqServiceDeleter>;
