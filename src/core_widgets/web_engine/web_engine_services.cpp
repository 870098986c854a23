#include "core_widgets/web_engine/web_engine_services.h"

#include "app_util/web_helpers.h"
#include "core/navigation/navigator.h"
#include "core_widgets/web_engine/web_cookie_jar.h"
#include "core_widgets/web_engine/web_site_guard.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQuickWebEngineProfile>
#include <QSslCertificate>
#include <QSslKey>
#include <QWebEngineClientCertificateStore>
#include <QWebEngineCookieStore>

Q_LOGGING_CATEGORY(lcWebEngine, "trelliq.web")

WebEngineServices::WebEngineServices(CredentialsSource credentials)
    : m_credentials(std::move(credentials))
{
}

WebEngineServices::~WebEngineServices() = default;

void WebEngineServices::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("webView"), QUrl(QStringLiteral("qrc:/Trelliq/WebEngine/qml/WebViewScreen.qml")));
}

QQuickWebEngineProfile *WebEngineServices::profile()
{
    if (!m_profile) {
        // No storage name: off the record, nothing of a session reaches the disk.
        m_profile = std::make_unique<QQuickWebEngineProfile>();
        m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
        m_guard = new WebSiteGuard(m_profile.get());
        m_profile->setUrlRequestInterceptor(m_guard);
        m_cookies = new WebCookieJar(*m_profile->cookieStore(), m_profile.get());
    }
    return m_profile.get();
}

void WebEngineServices::armFirstLoad(const QUrl &url, bool dataCenterOnly)
{
    profile();
    const WebSiteCredentials account = credentials();
    if (dataCenterOnly && account.isCloud)
        m_guard->armFirstLoad(url, {});
    else
        m_guard->armFirstLoad(url, account);
}

QList<QNetworkCookie> WebEngineServices::cookiesFor(const QUrl &url)
{
    profile();
    return m_cookies->cookiesForUrl(url);
}

void WebEngineServices::setSystemCookies(qint64 nowMs)
{
    const QList<QUrl> sites = credentials().sites;
    if (sites.isEmpty())
        return;
    if (const auto cookie = WebHelpers::desktopSwitchCookie(sites.front().toString(), nowMs))
        profile()->cookieStore()->setCookie(*cookie, sites.front());
}

void WebEngineServices::prepareCertificate(const WebSiteCredentials &site)
{
    installedCertificate(site);
}

QString WebEngineServices::certificateSubjectFor(const QUrl &host, const WebSiteCredentials &account)
{
    // The engine names the challenging server by host and port only; a
    // certificate is asked for over TLS alone.
    QUrl server = host;
    if (server.scheme().isEmpty())
        server.setScheme(QStringLiteral("https"));
    if (!account.isOwnSite(server))
        return {};
    const std::optional<Installed> installed = installedCertificate(account);
    return installed ? installed->subject : QString();
}

std::optional<WebEngineServices::Installed> WebEngineServices::installedCertificate(const WebSiteCredentials &account)
{
    if (!account.certificate)
        return std::nullopt;
    for (const Installed &installed : std::as_const(m_installed)) {
        if (installed.path == account.certificate->path)
            return installed;
    }
    QFile file(account.certificate->path);
    QSslKey key;
    QSslCertificate certificate;
    if (!file.open(QIODevice::ReadOnly)
        || !QSslCertificate::importPkcs12(&file, &key, &certificate, nullptr, account.certificate->password.toUtf8())) {
        qCWarning(lcWebEngine) << "the client certificate linked to the site could not be opened";
        return std::nullopt;
    }
    profile()->clientCertificateStore()->add(certificate, key);
    m_installed.append({account.certificate->path, certificate.subjectDisplayName()});
    return m_installed.back();
}
