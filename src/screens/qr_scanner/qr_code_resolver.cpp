/*
 * Turns a scanned code into a link with at most one request. QrCodeResolution decides whether the
 * code is asked for and what the answer means; the coroutine does the network step between them.
 */
#include "screens/qr_scanner/qr_code_resolver.h"

#include "screens/qr_scanner/qr_code_resolution.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>
#include <utility>

QrCodeResolver::QrCodeResolver(std::function<QStringList()> siteHosts)
    : m_siteHosts(std::move(siteHosts))
{
    // If redirects were followed, the reply would describe the page at the end and the Location
    // header that resolve() reads would be lost.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QCoro::Task<QString> QrCodeResolver::resolve(QString code)
{
    const std::optional<QUrl> address = QrCodeResolution::fetchAddress(code, m_siteHosts());
    if (!address)
        co_return code;
    QNetworkRequest request(*address);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(m_network.get(request),
                                                                         [](QNetworkReply *r) { r->deleteLater(); });
    QNetworkReply *pending = reply.get();
    co_await pending;
    // A request that failed before any HTTP answer has no status, so this is 0 and the code itself
    // is returned.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    co_return QrCodeResolution::handedOver(code, *address, status, reply->rawHeader("Location"));
}
