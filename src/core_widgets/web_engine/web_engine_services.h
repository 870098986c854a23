#pragma once

#include "core_widgets/web/web_site_credentials.h"

#include <QHash>
#include <QNetworkCookie>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Navigator;
class WebProfile;

/// The web profiles of a service scope: one per account and browser identity,
/// which every web view opened for that account with that identity shows its
/// pages in, and a new one for each sign-in. The identity belongs to the
/// profile in the web engine, so views that present different ones never
/// share a profile. Cookies are kept in memory only (session cookies are
/// credentials), the account's header goes only with the first load to its
/// own site, and its client certificate only answers its own site's challenge.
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

    /// The active account's profile for the browser identity (the engine's
    /// own for the empty text); nobody's while nobody is signed in.
    std::shared_ptr<WebProfile> accountProfile(const QString &userAgent);
    /// A profile of its own for one sign-in: it starts with no cookies.
    static std::shared_ptr<WebProfile> signInProfile();
    WebSiteCredentials credentials() const { return m_credentials(); }

    /// The next top-level load of `url` in `profile` carries the account's
    /// header when `url` is on its site; never on Cloud when `dataCenterOnly`.
    void armFirstLoad(WebProfile &profile, const QUrl &url, bool dataCenterOnly);
    /// The cookies the active account's profiles hold for the address.
    QList<QNetworkCookie> cookiesFor(const QUrl &url);
    /// Puts the cookies into the active account's profile of the browser
    /// identity, for the address: a page shown in the other identity's
    /// profile keeps the site's cookies.
    void setCookies(const QString &userAgent, const QList<QNetworkCookie> &cookies, const QUrl &url);
    /// Tells the active account's Jira that its desktop pages are wanted:
    /// the desktop-switch cookie, for 1000 days from `nowMs`, in each of its
    /// profiles, those made later included. Nothing without an account whose
    /// base URL names a host.
    void setSystemCookies(qint64 nowMs);
    /// The subject of the site's client certificate when `host` is that
    /// site, else the empty text; the certificate is put into `profile`'s store.
    static QString certificateSubjectFor(WebProfile &profile, const QUrl &host, const WebSiteCredentials &site);

private:
    struct AccountProfiles
    {
        /// By browser identity.
        QHash<QString, std::shared_ptr<WebProfile>> byAgent;
        /// The desktop-switch cookie and the site it is for, once set.
        std::optional<std::pair<QNetworkCookie, QUrl>> systemCookie;
    };

    CredentialsSource m_credentials;
    QHash<QString, AccountProfiles> m_accounts;
};
