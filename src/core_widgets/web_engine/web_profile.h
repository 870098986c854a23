#pragma once

#include "core_widgets/web/web_site_credentials.h"

#include <QNetworkCookie>
#include <QString>

#include <memory>
#include <optional>

class QQuickWebEngineProfile;
class WebCookieJar;
class WebSiteGuard;

/// One off-the-record web profile: its cookies in memory only (session
/// cookies are credentials), the guard that gives the account's header only
/// to the armed first load of its own site, and the client certificates put
/// into its store. Each account has one, and each sign-in starts a new one,
/// so that no page of one account is sent another's cookies.
class WebProfile
{
public:
    WebProfile();
    ~WebProfile();
    WebProfile(const WebProfile &) = delete;
    WebProfile &operator=(const WebProfile &) = delete;

    QQuickWebEngineProfile *profile() const { return m_profile.get(); }

    void armFirstLoad(const QUrl &url, const WebSiteCredentials &credentials);
    QList<QNetworkCookie> cookiesFor(const QUrl &url) const;
    /// The site's client certificate, imported into the store once per file;
    /// its subject, or none without one or when it cannot be opened.
    std::optional<QString> installCertificate(const WebSiteCredentials &site);

private:
    struct Installed
    {
        QString path;
        QString subject;
    };

    std::unique_ptr<QQuickWebEngineProfile> m_profile;
    WebSiteGuard *m_guard = nullptr;
    WebCookieJar *m_cookies = nullptr;
    QList<Installed> m_installed;
};
