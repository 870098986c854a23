/*
 * Keeps web profiles by account and user agent and supplies them with the account's credentials
 * and cookies. The account that credentials() names at the time of a call picks the set of
 * profiles, so each account's cookies are set and read in its own set. The desktop switch cookie
 * is remembered per account, which lets profiles made before and after setSystemCookies both
 * receive it.
 */
#include "core_widgets/web_engine/web_engine_services.h"

#include "app_util/web_helpers.h"
#include "core/navigation/navigator.h"
#include "core_widgets/web_engine/web_engine_start.h"
#include "core_widgets/web_engine/web_profile.h"

#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>

#include <algorithm>

WebEngineServices::WebEngineServices(CredentialsSource credentials)
    : m_credentials(std::move(credentials))
{
}

WebEngineServices::~WebEngineServices() = default;

void WebEngineServices::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("webView"), QUrl(QStringLiteral("qrc:/Trelliq/WebEngine/qml/WebViewScreen.qml")),
                             {}, WebEngineStart::pagesCanBeShown);
}

std::shared_ptr<WebProfile> WebEngineServices::accountProfile(const QString &userAgent)
{
    AccountProfiles &account = m_accounts[credentials().account];
    // A reference into the map: assigning the new profile below also stores it for the next call
    // with the same account and agent.
    std::shared_ptr<WebProfile> &kept = account.byAgent[userAgent];
    if (!kept) {
        kept = std::make_shared<WebProfile>();
        if (!userAgent.isEmpty())
            kept->profile()->setHttpUserAgent(userAgent);
        // Covers a profile made after setSystemCookies ran; that method itself reaches only the
        // profiles that exist at the time.
        if (account.systemCookie)
            kept->profile()->cookieStore()->setCookie(account.systemCookie->first, account.systemCookie->second);
    }
    return kept;
}

std::shared_ptr<WebProfile> WebEngineServices::signInProfile()
{
    // A new profile on each call, entered in no map, so cookiesFor and setSystemCookies do not
    // reach it and accountProfile does not hand it out.
    return std::make_shared<WebProfile>();
}

void WebEngineServices::armFirstLoad(WebProfile &profile, const QUrl &url, bool dataCenterOnly)
{
    const WebSiteCredentials account = credentials();
    // A cloud account gets empty credentials here, with no sites and no headers;
    // FirstLoadHeaders::arm clears its state when given such a set.
    if (dataCenterOnly && account.isCloud)
        profile.armFirstLoad(url, {});
    else
        profile.armFirstLoad(url, account);
}

QList<QNetworkCookie> WebEngineServices::cookiesFor(const QUrl &url)
{
    QList<QNetworkCookie> cookies;
    for (const std::shared_ptr<WebProfile> &profile : std::as_const(m_accounts[credentials().account].byAgent)) {
        for (const QNetworkCookie &cookie : profile->cookiesFor(url)) {
            // Several profiles of one account can hold the same cookie. Equal name, domain and
            // path count as the same, and the first one found stays even if the values differ.
            const bool known = std::any_of(cookies.cbegin(), cookies.cend(),
                                           [&cookie](const QNetworkCookie &other) { return other.hasSameIdentifier(cookie); });
            if (!known)
                cookies << cookie;
        }
    }
    return cookies;
}

void WebEngineServices::setCookies(const QString &userAgent, const QList<QNetworkCookie> &cookies, const QUrl &url)
{
    // Creates the profile if this agent has none yet, so cookies can be set before a view uses it.
    const std::shared_ptr<WebProfile> profile = accountProfile(userAgent);
    for (const QNetworkCookie &cookie : cookies)
        profile->profile()->cookieStore()->setCookie(cookie, url);
}

void WebEngineServices::setSystemCookies(qint64 nowMs)
{
    const QList<QUrl> sites = credentials().sites;
    // The first site gives the cookie its address, so without one there is nothing to set.
    if (sites.isEmpty())
        return;
    const auto cookie = WebHelpers::desktopSwitchCookie(sites.front().toString(), nowMs);
    if (!cookie)
        return;
    AccountProfiles &account = m_accounts[credentials().account];
    account.systemCookie = std::make_pair(*cookie, sites.front());
    for (const std::shared_ptr<WebProfile> &profile : std::as_const(account.byAgent))
        profile->profile()->cookieStore()->setCookie(*cookie, sites.front());
}

QString WebEngineServices::certificateSubjectFor(WebProfile &profile, const QUrl &host, const WebSiteCredentials &site)
{
    // The engine names the challenging server by host and port only; a
    // certificate is asked for over TLS alone.
    QUrl server = host;
    if (server.scheme().isEmpty())
        server.setScheme(QStringLiteral("https"));
    // This check comes before the installation, so a foreign server gets the empty text and no
    // certificate is installed for it. The empty text also results when installCertificate yields
    // no subject.
    if (!site.isOwnSite(server))
        return {};
    return profile.installCertificate(site).value_or(QString());
}
