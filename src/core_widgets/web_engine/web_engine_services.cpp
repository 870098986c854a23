#include "core_widgets/web_engine/web_engine_services.h"

#include "app_util/web_helpers.h"
#include "core/navigation/navigator.h"
#include "core_widgets/web_engine/web_profile.h"

#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>

WebEngineServices::WebEngineServices(CredentialsSource credentials)
    : m_credentials(std::move(credentials))
{
}

WebEngineServices::~WebEngineServices() = default;

void WebEngineServices::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("webView"), QUrl(QStringLiteral("qrc:/Trelliq/WebEngine/qml/WebViewScreen.qml")));
}

std::shared_ptr<WebProfile> WebEngineServices::accountProfile()
{
    std::shared_ptr<WebProfile> &kept = m_profiles[credentials().account];
    if (!kept)
        kept = std::make_shared<WebProfile>();
    return kept;
}

std::shared_ptr<WebProfile> WebEngineServices::signInProfile()
{
    return std::make_shared<WebProfile>();
}

void WebEngineServices::armFirstLoad(WebProfile &profile, const QUrl &url, bool dataCenterOnly)
{
    const WebSiteCredentials account = credentials();
    if (dataCenterOnly && account.isCloud)
        profile.armFirstLoad(url, {});
    else
        profile.armFirstLoad(url, account);
}

QList<QNetworkCookie> WebEngineServices::cookiesFor(const QUrl &url)
{
    return accountProfile()->cookiesFor(url);
}

void WebEngineServices::setSystemCookies(qint64 nowMs)
{
    const QList<QUrl> sites = credentials().sites;
    if (sites.isEmpty())
        return;
    if (const auto cookie = WebHelpers::desktopSwitchCookie(sites.front().toString(), nowMs))
        accountProfile()->profile()->cookieStore()->setCookie(*cookie, sites.front());
}

QString WebEngineServices::certificateSubjectFor(WebProfile &profile, const QUrl &host, const WebSiteCredentials &site)
{
    // The engine names the challenging server by host and port only; a
    // certificate is asked for over TLS alone.
    QUrl server = host;
    if (server.scheme().isEmpty())
        server.setScheme(QStringLiteral("https"));
    if (!site.isOwnSite(server))
        return {};
    return profile.installCertificate(site).value_or(QString());
}
