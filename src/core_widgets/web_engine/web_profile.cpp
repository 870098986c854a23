#include "core_widgets/web_engine/web_profile.h"

#include "core_widgets/web_engine/web_cookie_jar.h"
#include "core_widgets/web_engine/web_site_guard.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQuickWebEngineProfile>
#include <QSslCertificate>
#include <QSslKey>
#include <QWebEngineClientCertificateStore>

Q_LOGGING_CATEGORY(lcWebProfile, "trelliq.web.profile")

WebProfile::WebProfile()
    : m_profile(std::make_unique<QQuickWebEngineProfile>())
{
    // No storage name: off the record, nothing of a session reaches the disk.
    m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
    m_guard = new WebSiteGuard(m_profile.get());
    m_profile->setUrlRequestInterceptor(m_guard);
    m_cookies = new WebCookieJar(*m_profile->cookieStore(), m_profile.get());
}

WebProfile::~WebProfile() = default;

void WebProfile::armFirstLoad(const QUrl &url, const WebSiteCredentials &credentials)
{
    m_guard->armFirstLoad(url, credentials);
}

QList<QNetworkCookie> WebProfile::cookiesFor(const QUrl &url) const
{
    return m_cookies->cookiesForUrl(url);
}

std::optional<QString> WebProfile::installCertificate(const WebSiteCredentials &site)
{
    if (!site.certificate)
        return std::nullopt;
    for (const Installed &installed : std::as_const(m_installed)) {
        if (installed.path == site.certificate->path)
            return installed.subject;
    }
    QFile file(site.certificate->path);
    QSslKey key;
    QSslCertificate certificate;
    if (!file.open(QIODevice::ReadOnly)
        || !QSslCertificate::importPkcs12(&file, &key, &certificate, nullptr, site.certificate->password.toUtf8())) {
        qCWarning(lcWebProfile) << "the client certificate linked to the site could not be opened";
        return std::nullopt;
    }
    m_profile->clientCertificateStore()->add(certificate, key);
    m_installed.append({site.certificate->path, certificate.subjectDisplayName()});
    return m_installed.back().subject;
}
