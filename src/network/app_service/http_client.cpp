#include "network/app_service/http_client.h"

#include "core/bloc/on_worker.h"
#include "core/clock/clock.h"

#include "network/app_service/client_certificate_demand.h"
#include "network/app_service/credential_rule.h"
#include "network/app_service/interceptors/api_service_logging_interceptor.h"
#include "network/certificates_manager/client_transport.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QSslError>

#include <QCoroNetworkReply>

#include <boost/json.hpp>

namespace {
// Bodies up to this size are parsed on the thread that asked: a hop to a worker costs more.
constexpr qsizetype kInlineParseLimit = 512 * 1024;

Clock &httpDeviceClock()
{
    static SystemClock clock;
    return clock;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isJsonType(const QString &contentType)
{
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type == QLatin1String("application/json") || type.endsWith(QLatin1String("+json"));
}

ApiResponse responseOf(QNetworkReply &reply, QByteArray body)
{
    ApiResponse response;
    response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.statusMessage = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto &[name, value] : reply.rawHeaderPairs())
        response.headers.append(QString::fromLatin1(name), QString::fromUtf8(value));
    response.body = std::move(body);
    return response;
}

// A large answer is parsed on a worker, so that the window keeps answering while it is read.
QCoro::Task<std::optional<boost::json::value>> parsedJson(QByteArray body)
{
    if (body.size() <= kInlineParseLimit)
        co_return ApiResponse::parseJson(body);
    // The lambda and the task are made in statements of their own: GCC 12 mishandles the
    // temporaries of a lambda built inside a co_await expression.
    auto parse = [body = std::move(body)] { return ApiResponse::parseJson(body); };
    auto parsed = onWorker(std::move(parse));
    co_return co_await std::move(parsed);
}

QString describeFailure(const QNetworkReply &reply, bool tlsFailure)
{
    return (tlsFailure ? QStringLiteral("HandshakeException: ") : QStringLiteral("SocketException: "))
        + reply.errorString();
}

/// True for the errors of the connection itself, as opposed to the ones Qt
/// derives from an HTTP error status (content and server errors).
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Qt maps some statuses to protocol errors too (400 is
    // ProtocolInvalidOperationError): only a broken exchange counts here.
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

/// True when a header name or value holds a line break or NUL, which would
/// end the header early and start another.
bool breaksHeaderLine(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

/// True when a path segment is "." or "..": no encoding keeps such a value one
/// segment (servers and Qt resolve it), so the request is not sent.
bool hasDotSegment(const QUrl &url)
{
    const QStringList segments = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'));
    return segments.contains(QStringLiteral(".")) || segments.contains(QStringLiteral(".."));
}

// How much of a download may wait in memory before it is written.
constexpr qint64 downloadBufferBytes = 1 << 20;

bool isVerificationError(const QSslError &error)
{
    switch (error.error()) {
    case QSslError::NoError:
    case QSslError::NoPeerCertificate:
        return false;
    default:
        return true;
    }
}
} // namespace

bool HttpExchange::completed() const
{
    return response && response->statusCode && *response->statusCode >= 200 && *response->statusCode <= 299;
}

HttpClient::HttpClient(HttpClientOptions options)
    : m_options(std::move(options))
    , m_manager(std::make_unique<QNetworkAccessManager>())
    , m_transport(ClientTransport::plain())
{
    // Cookies and HTTP authentication are never kept by the client itself:
    // only the headers the caller chose are sent, and only where allowed.
    m_manager->setCookieJar(nullptr);
    // One console interceptor, so that each line is printed once.
    if (m_options.withInterceptors)
        m_interceptors.push_back(std::make_unique<ApiServiceLoggingInterceptor>(m_options.logSecrets));
}

HttpClient::~HttpClient() = default;

std::shared_ptr<const ClientTransport> HttpClient::setTransport(std::shared_ptr<const ClientTransport> transport)
{
    m_transport = transport ? std::move(transport) : ClientTransport::plain();
    m_manager->clearConnectionCache();
    return m_transport;
}

QCoro::Task<HttpExchange> HttpClient::send(HttpRequest request)
{
    // Keeps the client alive while the request runs, also when the shared
    // client is replaced meanwhile.
    const auto self = shared_from_this();
    const auto transport = m_transport;
    const QUrl site = request.credentialSite.isEmpty() ? m_options.baseUrl : request.credentialSite;
    const bool mayRedirect = request.method == "GET" || request.method == "HEAD";
    const QList<QUrl> peers = request.credentialsToPeers ? m_options.trust.trustedPeers : QList<QUrl>();
    const QString path = request.url.toString();

    HeaderMap headers = request.withDefaultHeaders ? m_options.defaultHeaders : HeaderMap();
    headers.merge(request.headers);

    // Qt's transfer time-out only measures silence; this bounds the whole.
    Clock &clock = m_options.clock ? *m_options.clock : httpDeviceClock();
    const std::optional<qint64> deadlineMs =
        request.isTransfer ? std::nullopt : std::optional<qint64>(clock.nowMs() + m_options.deadline.count());
    QUrl url = request.url;
    QList<RedirectRecord> redirects;
    for (auto &interceptor : m_interceptors)
        interceptor->onRequest(QString::fromLatin1(request.method), path);

    for (const auto &[name, value] : headers.entries()) {
        if (breaksHeaderLine(name) || breaksHeaderLine(value)) {
            for (auto &interceptor : m_interceptors)
                interceptor->onError(std::nullopt, path);
            co_return HttpExchange{std::nullopt,
                                   QStringLiteral("InvalidHeader: the header %1 holds a line break").arg(
                                       QString(name).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))),
                                   false};
        }
    }
    if (hasDotSegment(url)) {
        for (auto &interceptor : m_interceptors)
            interceptor->onError(std::nullopt, path);
        co_return HttpExchange{std::nullopt, QStringLiteral("InvalidUrl: a path segment is \".\" or \"..\""), false};
    }

    while (true) {
        QNetworkRequest networkRequest(url);
        const HeaderMap allowed = request.serviceToken
            ? CredentialRule::filterServiceToken(headers, url, request.url, request.tokenHosts)
            : CredentialRule::filterHeaders(headers, url, request.url, site, peers);
        for (const auto &[name, value] : allowed.entries())
            networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());
        if (m_options.timeout)
            networkRequest.setTransferTimeout(int(m_options.timeout->count()));
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        networkRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
        transport->apply(networkRequest, url, m_options.trust.extraCaCertificates);

        QNetworkReply *raw = nullptr;
        if (const auto *bytes = std::get_if<QByteArray>(&request.body))
            raw = m_manager->sendCustomRequest(networkRequest, request.method, *bytes);
        else if (const auto *multipart = std::get_if<std::shared_ptr<QHttpMultiPart>>(&request.body))
            raw = m_manager->sendCustomRequest(networkRequest, request.method, multipart->get());
        else if (const auto *device = std::get_if<std::shared_ptr<QIODevice>>(&request.body))
            raw = m_manager->sendCustomRequest(networkRequest, request.method, device->get());
        else
            raw = m_manager->sendCustomRequest(networkRequest, request.method);
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(raw, [](QNetworkReply *r) { r->deleteLater(); });
        // A successful download goes to the file as it arrives; a transfer
        // that does not end well leaves the target as it was.
        std::unique_ptr<QSaveFile> file;
        bool fileFailed = false;
        const auto writeArrived = [&] {
            const int arrivedStatus = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (request.downloadPath.isEmpty() || fileFailed || arrivedStatus < 200 || arrivedStatus > 299)
                return;
            if (!file) {
                file = std::make_unique<QSaveFile>(request.downloadPath);
                fileFailed = !file->open(QIODevice::WriteOnly);
            }
            const QByteArray chunk = fileFailed ? QByteArray() : raw->readAll();
            fileFailed = fileFailed || file->write(chunk) != chunk.size();
            if (fileFailed)
                QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
        };
        if (!request.downloadPath.isEmpty()) {
            raw->setReadBufferSize(downloadBufferBytes);
            QObject::connect(raw, &QNetworkReply::readyRead, raw, writeArrived);
        }

        bool verificationFailed = false;
        QObject::connect(raw, &QNetworkReply::sslErrors, raw, [&verificationFailed](const QList<QSslError> &errors) {
            for (const auto &error : errors)
                verificationFailed = verificationFailed || isVerificationError(error);
        });
        if (request.onProgress)
            QObject::connect(raw, &QNetworkReply::downloadProgress, raw, request.onProgress);
        if (request.stopWith)
            QObject::connect(request.stopWith.data(), &QObject::destroyed, raw, &QNetworkReply::abort);
        bool deadlinePassed = false;
        ScheduledCall deadlineCall;
        if (deadlineMs) {
            deadlineCall = clock.schedule(*deadlineMs - clock.nowMs(), raw, [&deadlinePassed, raw] {
                deadlinePassed = true;
                // Queued, so that the request does not end inside the clock's call.
                QMetaObject::invokeMethod(raw, [raw] { raw->abort(); }, Qt::QueuedConnection);
            });
        }

        co_await qCoro(raw).waitForFinished();
        const auto failureOf = [&](bool tls) {
            return deadlinePassed ? QStringLiteral("SocketException: no complete answer within %1 ms")
                                        .arg(m_options.deadline.count())
                                  : describeFailure(*raw, tls);
        };

        const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            const bool certificateSent = !networkRequest.sslConfiguration().localCertificate().isNull();
            // A TLS 1.3 server's demand arrives after the client's side of the
            // handshake, as a read error rather than a handshake failure.
            const bool demanded =
                !deadlinePassed && ClientCertificateDemand::isDemand(raw->errorString(), certificateSent);
            const bool tls = verificationFailed || demanded || raw->error() == QNetworkReply::SslHandshakeFailedError;
            HttpExchange exchange{std::nullopt, failureOf(tls), verificationFailed, demanded};
            for (auto &interceptor : m_interceptors)
                interceptor->onError(std::nullopt, path);
            co_return exchange;
        }

        if (isTransportError(raw->error())) {
            // The headers came but the body did not (cut off, or stalled past
            // a time-out): no answer, and nothing is written to a file.
            HttpExchange exchange{std::nullopt, failureOf(false), false};
            for (auto &interceptor : m_interceptors)
                interceptor->onError(std::nullopt, path);
            co_return exchange;
        }

        const int code = status.toInt();
        const QByteArray location = raw->rawHeader("Location");
        if (mayRedirect && isRedirect(code) && !location.isEmpty() && redirects.size() < request.maxRedirects) {
            const QUrl next = url.resolved(QUrl::fromEncoded(location));
            redirects.append({code, QString::fromLatin1(request.method), next.toString()});
            url = next;
            continue;
        }

        ApiResponse response;
        if (!request.downloadPath.isEmpty() && code >= 200 && code <= 299) {
            writeArrived();
            if (fileFailed || !file->commit()) {
                co_return HttpExchange{std::nullopt,
                                       QStringLiteral("FileSystemException: cannot write ") + request.downloadPath,
                                       false};
            }
            response = responseOf(*raw, {});
        } else {
            response = responseOf(*raw, raw->readAll());
            // The reply is done with, and its deadline too: it may go while a large body is parsed.
            deadlineCall.cancel();
            reply.reset();
            const bool decode = request.decodeSuccessJson || code < 200 || code > 299;
            if (decode && !response.body.isEmpty()
                && isJsonType(response.headers.value(QStringLiteral("content-type")).value_or(QString())))
                response.json = co_await parsedJson(response.body);
        }
        response.redirects = redirects;
        HttpExchange exchange{std::move(response), {}, false};
        for (auto &interceptor : m_interceptors) {
            if (exchange.completed())
                interceptor->onResponse(code, path);
            else
                interceptor->onError(code, path);
        }
        // Moved: GCC 12 copies a named local in co_return, and an answer may be megabytes.
        co_return std::move(exchange);
    }
}
