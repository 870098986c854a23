#include "network/web_socket_manager/lumeq_service.h"

#include "core/clock/clock.h"
#include "model/ai_chat/gpt_response_model.h"
#include "network/web_socket_manager/answer_wait.h"

#include <QCoroSignal>
#include <QNetworkRequest>
#include <QWebSocket>

#include <boost/json.hpp>

namespace {

constexpr auto kWaitFailure = "Failed to send message and wait for response: ";

QString tooLargeAnswer()
{
    return QStringLiteral("WebSocket Error: the answer is larger than %1 MB").arg(LumeqService::kMaxMessageBytes / (1024 * 1024));
}

Result<QString> waitFailure(const QString &cause)
{
    return ErrorDataModel{500, QLatin1String(kWaitFailure) + cause};
}

} // namespace

void LumeqServiceDeleter::operator()(LumeqService *service) const
{
    if (!service)
        return;
    service->disconnectSocket();
    service->deleteLater();
}

LumeqService::LumeqService(std::optional<QUrl> endpoint, HeaderMap headers, Clock &clock,
                           std::optional<QSslConfiguration> tls, QObject *parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
    , m_headers(std::move(headers))
    , m_clock(clock)
    , m_tls(std::move(tls))
{
    connectSocket();
}

LumeqService::~LumeqService()
{
    if (m_channel)
        m_channel->disconnect(this);
}

void LumeqService::connectSocket()
{
    if (m_channel || hasEnded())
        return;
    if (!m_endpoint || !m_endpoint->isValid() || m_endpoint->scheme() != QLatin1String("wss")) {
        addError(QStringLiteral("WebSocket connection failed: no secure AI backend address is configured"));
        endStreams(Status::Ended);
        return;
    }
    m_channel = std::make_unique<QWebSocket>();
    if (m_tls)
        m_channel->setSslConfiguration(*m_tls);
    // Qt would otherwise take a frame or message of any size whole before
    // handing it on. Messages are counted frame by frame below, so that the
    // exchange ends with its error before Qt's own limit, twice as high, is hit.
    m_channel->setMaxAllowedIncomingFrameSize(quint64(kMaxMessageBytes));
    m_channel->setMaxAllowedIncomingMessageSize(quint64(2 * kMaxMessageBytes));
    QWebSocket *channel = m_channel.get();
    connect(channel, &QWebSocket::connected, this, [this] {
        m_status = Status::Open;
        const QStringList queued = std::exchange(m_queued, {});
        for (const QString &frame : queued)
            m_channel->sendTextMessage(frame);
    });
    const auto countFrame = [this](qsizetype bytes, bool isLastFrame) {
        m_messageBytes += bytes;
        if (m_messageBytes > kMaxMessageBytes)
            refuseLargeAnswer();
        if (isLastFrame)
            m_messageBytes = 0;
    };
    connect(channel, &QWebSocket::textFrameReceived, this,
            [countFrame](const QString &frame, bool isLastFrame) { countFrame(frame.toUtf8().size(), isLastFrame); });
    connect(channel, &QWebSocket::binaryFrameReceived, this,
            [countFrame](const QByteArray &frame, bool isLastFrame) { countFrame(frame.size(), isLastFrame); });
    connect(channel, &QWebSocket::textMessageReceived, this, [this](const QString &text) { readFrame(text, true); });
    connect(channel, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &data) {
        readFrame(QString::fromUtf8(data), false);
    });
    connect(channel, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, channel](QAbstractSocket::SocketError) {
        addError(QStringLiteral("WebSocket Error: ") + channel->errorString());
        // A socket that never opened does not report its end: it has ended all the same.
        if (m_status == Status::Connecting)
            endStreams(Status::Ended);
    });
    connect(channel, &QWebSocket::disconnected, this, [this, channel] {
        // Qt closes the socket itself on a frame past the bound.
        if (channel->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData && !m_streamsClosed)
            addError(tooLargeAnswer());
        endStreams(Status::Ended);
    });

    QNetworkRequest request(*m_endpoint);
    for (const auto &[name, value] : m_headers.entries())
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    channel->open(request);
}

QString LumeqService::userInput(const QStringList &history)
{
    QString text;
    const qsizetype first = std::max<qsizetype>(0, history.size() - 3);
    for (qsizetype i = first; i < history.size(); ++i) {
        text += (i + 1 == history.size() ? QStringLiteral("newMessage: ") : QStringLiteral("oldMessage: "));
        text += history.at(i) + QLatin1Char('\n');
    }
    return text;
}

bool LumeqService::sendMessage(const QStringList &history)
{
    if (hasEnded())
        return false;
    sendFrame(userInput(history));
    return true;
}

void LumeqService::sendFrame(const QString &userInput)
{
    const QByteArray utf8 = userInput.toUtf8();
    boost::json::object frame{{"userInput", boost::json::string_view(utf8.constData(), std::size_t(utf8.size()))}};
    const QString text = QString::fromStdString(boost::json::serialize(frame));
    m_answerLength = 0;
    if (m_status == Status::Connecting) {
        m_queued.append(text);
        return;
    }
    if (m_channel->sendTextMessage(text) != text.toUtf8().size())
        addError(QStringLiteral("Send message failed: ") + m_channel->errorString());
}

QCoro::Task<Result<QString>> LumeqService::sendMessageAndWait(QString prompt)
{
    if (!m_channel || hasEnded())
        co_return waitFailure(QStringLiteral("the socket is not open"));

    auto wait = std::make_unique<AnswerWait>();
    AnswerWait *raw = wait.get();
    connect(this, &LumeqService::errorReceived, raw, [raw](const QString &error) { raw->finish(waitFailure(error)); });
    connect(this, &LumeqService::tokenReceived, raw, [raw](const QString &token) {
        if (!raw->isDone())
            raw->answer += token;
    });
    connect(this, &LumeqService::completed, raw, [raw](bool done) {
        if (done)
            raw->finish(raw->answer);
    });
    connect(this, &LumeqService::streamsClosed, raw,
            [raw] { raw->finish(waitFailure(QStringLiteral("the socket closed before the answer was complete"))); });
    const ScheduledCall timeout = m_clock.schedule(kAnswerTimeoutMs, raw, [raw] {
        raw->finish(waitFailure(QStringLiteral("WebSocket response timed out after 30 seconds")));
    });

    sendFrame(QStringLiteral("newMessage: ") + prompt + QLatin1Char('\n'));
    if (!raw->isDone()) {
        auto finished = qCoro(raw, &AnswerWait::finished);
        co_await finished;
    }
    Result<QString> outcome = *raw->outcome();
    co_return outcome;
}

void LumeqService::disconnectSocket()
{
    if (m_status == Status::Disconnected)
        return;
    const bool wasEnded = m_status == Status::Ended;
    m_status = Status::Disconnected;
    m_queued.clear();
    if (m_channel && !wasEnded)
        m_channel->close();
    endStreams(Status::Disconnected);
}

void LumeqService::readFrame(const QString &text, bool isText)
{
    if (m_streamsClosed)
        return;
    try {
        if (!isText)
            throw model::ReadError("a binary frame is not a text");
        const QByteArray utf8 = text.toUtf8();
        const boost::json::value json = boost::json::parse(boost::json::string_view(utf8.constData(), std::size_t(utf8.size())));
        if (!json.is_object())
            throw model::ReadError("the frame is not a JSON object");
        const boost::json::value *chunk = json.get_object().if_contains("gptResponse");
        if (!chunk || chunk->is_null()) {
            addError(QStringLiteral("No GPT response found."));
            return;
        }
        const model::GptResponseModel frame = model::GptResponseModel::fromJson(json);
        if (frame.gptResponse.choices.isEmpty()) {
            addError(QStringLiteral("No GPT choices available."));
            return;
        }
        if (frame.gptResponse.object != QLatin1String("chat.completion.chunk"))
            return;
        const model::Choice &choice = frame.gptResponse.choices.constFirst();
        if (!choice.finishReason.is_null())
            addCompletion();
        else if (choice.delta.content)
            addToken(*choice.delta.content);
        else
            addCompletion();
    } catch (const std::exception &failure) {
        if (!isText) {
            addError(QStringLiteral("Invalid message format: ") + QString::fromUtf8(failure.what()));
        } else if (text.contains(QLatin1String("200"))) {
            // The backend's status frames.
            addToken(text);
            addCompletion();
        } else {
            addError(text);
        }
    }
}

void LumeqService::addToken(const QString &token)
{
    m_answerLength += token.size();
    if (m_answerLength > kMaxAnswerLength) {
        refuseLargeAnswer();
        return;
    }
    post([this, token] { Q_EMIT tokenReceived(token); });
}

void LumeqService::addCompletion()
{
    m_answerLength = 0;
    post([this] { Q_EMIT completed(true); });
}

void LumeqService::refuseLargeAnswer()
{
    if (m_streamsClosed)
        return;
    addError(tooLargeAnswer());
    m_channel->close(QWebSocketProtocol::CloseCodeTooMuchData, QStringLiteral("answer too large"));
    endStreams(Status::Ended);
}

void LumeqService::addError(const QString &error)
{
    post([this, error] { Q_EMIT errorReceived(error); });
}

void LumeqService::endStreams(Status status)
{
    if (m_status != Status::Disconnected)
        m_status = status;
    if (m_streamsClosed)
        return;
    m_streamsClosed = true;
    // Queued after every event raised so far, which still reach their listeners.
    QMetaObject::invokeMethod(this, [this] { Q_EMIT streamsClosed(); }, Qt::QueuedConnection);
}

void LumeqService::post(std::function<void()> deliver)
{
    if (m_streamsClosed)
        return;
    QMetaObject::invokeMethod(this, std::move(deliver), Qt::QueuedConnection);
}
