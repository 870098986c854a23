/*
 * Works out, without opening anything, what the app needs to hand over to web pages and the AI
 * chat. The functions are independent of each other and keep no state: each turns its arguments
 * into a cookie, an address, headers, a tab index or an action. Input that yields no usable cookie
 * or address gives nullopt.
 */
#include "app_util/web_helpers.h"

#include <QDateTime>
#include <QRegularExpression>

std::optional<QNetworkCookie> WebHelpers::desktopSwitchCookie(const QString &baseUrl, qint64 nowMs)
{
    const QUrl site(baseUrl.trimmed());
    if (!site.isValid() || site.host().isEmpty())
        return std::nullopt;
    QNetworkCookie cookie(kDesktopSwitchCookie, "true");
    // Domain and path set apart: a cookie domain holding a path is refused by the store.
    cookie.setDomain(site.host());
    // Trailing slashes go, so a base URL path of "/jira/" gives the cookie path "/jira", while "/"
    // or no path ends up as "/".
    QString path = site.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    cookie.setPath(path.isEmpty() ? QStringLiteral("/") : path);
    cookie.setExpirationDate(QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).addDays(1000));
    cookie.setHttpOnly(false);
    return cookie;
}

std::optional<QUrl> WebHelpers::aiSocketUrl(const QString &host, const QString &path)
{
    // A scheme, slash, user name or blank in the setting fails the match, and so does an empty
    // one. This keeps the host text from bringing its own path or credentials into the address.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$"));
    if (!plainHost.match(host).hasMatch())
        return std::nullopt;
    QUrl url(QStringLiteral("wss://") + host);
    // A path given as "chat" becomes "/chat", since a path after a host has to start with a slash.
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

HeaderMap WebHelpers::aiSocketHeaders(const QString &baseUrl, const QString &authenticationType,
                                      const QString &authentication)
{
    HeaderMap headers;
    headers.set(QStringLiteral("JIRA_URL"), baseUrl);
    // The type is compared with its exact case. For a token account "Basic abc" is sent as "abc";
    // a cookie is sent unchanged.
    if (authenticationType == QLatin1String("generate_token")) {
        QString token = authentication;
        token.remove(QStringLiteral("Basic "));
        headers.set(QStringLiteral("JIRA_AUTH_X"), token);
    } else if (authenticationType == QLatin1String("Cookie")) {
        headers.set(QStringLiteral("JIRA_COOKIE_X"), authentication);
    }
    return headers;
}

int WebHelpers::initialTabFor(const std::optional<QString> &notificationTitle)
{
    if (!notificationTitle)
        return 0;
    // Matching is by case-sensitive substring. "deleted a comment" needs its own entry because it
    // does not contain "commented".
    for (const char *word : {"edited", "deleted a comment", "commented", "mentioned"}) {
        if (notificationTitle->contains(QLatin1String(word)))
            return 1;
    }
    return 0;
}

WebHelpers::ErrorAction WebHelpers::errorActionFor(const QString &error)
{
    // Tested first, so 403 wins over whatever else the text holds. The missing-key case below
    // needs the whole text to be equal, ignoring case: "API key is missing" matches, but with
    // "Error: " in front it leads to the documentation.
    if (error.contains(QLatin1String("403")))
        return ErrorAction::MarketplaceListing;
    if (!error.contains(QLatin1String("404")) && error.toLower() == QLatin1String("api key is missing"))
        return ErrorAction::MissingApiKeyPage;
    return ErrorAction::DocumentationPage;
}
