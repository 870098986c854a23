#pragma once

#include "core_widgets/web/web_site_credentials.h"

#include <QNetworkCookie>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Navigator;
class QQuickWebEngineProfile;
class WebCookieJar;
class WebSiteGuard;

/// The one web profile of a service scope, which every web view of its
/// engine shows its pages in: cookies kept in memory only (session cookies
/// are credentials), the account's header only on the first load to its own
/// site, and its client certificate only for its own site's challenge.
class WebEngineServices
{
public:
    /// Reads the active account's site, header and certificate when a view needs them.
    using CredentialsSource = std::function<WebSiteCredentials()>;

    explicit WebEngineServices(CredentialsSource credentials);
    ~WebEngineServices();
    WebEngineServices(const WebEngineServices &) = delete;
    WebEngineServices &operator=(const WebEngineServices &) = delete;

    /// Made on first use; the web engine must have been set up before the application object.
    /// Names the full-page web screen, "webView", on the navigator.
    static void registerScreens(Navigator &navigator);

    QQuickWebEngineProfile *profile();
    WebSiteCredentials credentials() const { return m_credentials(); }

    /// The next top-level load of `url` carries the account's header when
    /// `url` is on its site; never on Cloud when `dataCenterOnly`.
    void armFirstLoad(const QUrl &url, bool dataCenterOnly);
    /// The cookies the profile holds for the address.
    QList<QNetworkCookie> cookiesFor(const QUrl &url);
    /// Tells the active account's Jira that its desktop pages are wanted:
    /// the desktop-switch cookie, for 1000 days from `nowMs`. Nothing
    /// without an account whose base URL names a host.
    void setSystemCookies(qint64 nowMs);
    /// Puts the site's client certificate (the active account's, or a
    /// sign-in view's site's) into the profile's store, so that the site's
    /// challenge can be answered with it; once per file.
    void prepareCertificate(const WebSiteCredentials &site);
    /// The subject of the site's client certificate when `host` is that
    /// site, else the empty text.
    QString certificateSubjectFor(const QUrl &host, const WebSiteCredentials &site);

private:
    struct Installed
    {
        QString path;
        QString subject;
    };
    /// The account's certificate, imported and in the store; none without one or when it cannot be opened.
    std::optional<Installed> installedCertificate(const WebSiteCredentials &account);

    CredentialsSource m_credentials;
    std::unique_ptr<QQuickWebEngineProfile> m_profile;
    WebSiteGuard *m_guard = nullptr;
    WebCookieJar *m_cookies = nullptr;
    QList<Installed> m_installed;
};
