#pragma once

#include "network/app_service/api_response.h"
#include "network/app_service/client_trust.h"
#include "network/app_service/header_map.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class ApiInterceptor;
class ClientTransport;
class Clock;
class QHttpMultiPart;
class QIODevice;
class QNetworkAccessManager;

/// Defaults of one HTTP client.
struct HttpClientOptions
{
    /// The site the client belongs to: the only origin (besides the trusted
    /// peers) that receives credentials through it. Empty for a client
    /// without a site (the login-time client names its site per request).
    QUrl baseUrl;
    HeaderMap defaultHeaders;
    /// Connect and receive time-out, restarted by every byte that moves;
    /// none waits as long as the platform does.
    std::optional<std::chrono::milliseconds> timeout;
    /// The longest an ordinary request may take as a whole, redirects
    /// included, however steadily its bytes trickle in. Transfers are not
    /// bound by it.
    static constexpr std::chrono::minutes defaultDeadline{5};
    std::chrono::milliseconds deadline = defaultDeadline;
    /// What the deadline is measured by; none means the device clock.
    Clock *clock = nullptr;
    bool withInterceptors = false;
    /// The account's secret values, which the console lines hide wherever they appear.
    QStringList logSecrets;
    ClientTrust trust;
};

/// One request as the client sends it.
struct HttpRequest
{
    using Body = std::variant<std::monostate, QByteArray, std::shared_ptr<QHttpMultiPart>, std::shared_ptr<QIODevice>>;

    QByteArray method = "GET";
    QUrl url;
    /// Merged over the client's default headers.
    HeaderMap headers;
    bool withDefaultHeaders = true;
    Body body;
    /// The site whose credentials this request may carry, when the client has
    /// no base URL of its own.
    QUrl credentialSite;
    /// The credentials may also go to the trusted peers when the request is
    /// addressed to one (a Cloud account's own request).
    bool credentialsToPeers = false;
    /// The request's credential headers are a service's own token: they go only
    /// to one of these hosts over https, and never to the site or a peer.
    bool serviceToken = false;
    QList<QUrl> tokenHosts;
    /// Redirects are followed for GET and HEAD; each hop passes the credential rule again.
    int maxRedirects = 5;
    /// When set, the body is written to this file instead of being kept.
    QString downloadPath;
    std::function<void(qint64 received, qint64 total)> onProgress;
    /// When set, the request is aborted as soon as this object is destroyed.
    QPointer<QObject> stopWith;
    /// A download or upload: only the receive time-out applies, so a
    /// transfer that keeps making progress is never cut by the deadline.
    bool isTransfer = false;
    /// Whether a 2xx JSON body is decoded into the response; typed requests
    /// decode it themselves, off the UI thread.
    bool decodeSuccessJson = true;
};

/// How an exchange ended: with an answer (any status), or without one.
struct HttpExchange
{
    std::optional<ApiResponse> response;
    /// Set when there is no answer: "SocketException: …" or "HandshakeException: …".
    QString failure;
    /// The server's certificate failed verification.
    bool serverCertificateRejected = false;
    /// The server ended the handshake because no client certificate came.
    bool clientCertificateDemanded = false;

    bool completed() const;
};

/// An HTTP client over its own QNetworkAccessManager: base URL, default
/// headers, time-outs, interceptors and a TLS transport. Redirects are
/// followed by hand so that no hop to another host carries credentials.
class HttpClient : public std::enable_shared_from_this<HttpClient>
{
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();

    const HttpClientOptions &options() const { return m_options; }

    /// Replaces the TLS transport; returns it. Kept-alive connections are
    /// dropped so that no later request rides on a connection made with the
    /// previous certificate.
    std::shared_ptr<const ClientTransport> setTransport(std::shared_ptr<const ClientTransport> transport);
    std::shared_ptr<const ClientTransport> transport() const { return m_transport; }

    /// Sends one request and waits for its end. Never throws.
    QCoro::Task<HttpExchange> send(HttpRequest request);

private:
    HttpClientOptions m_options;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::shared_ptr<const ClientTransport> m_transport;
    std::vector<std::unique_ptr<ApiInterceptor>> m_interceptors;
};
