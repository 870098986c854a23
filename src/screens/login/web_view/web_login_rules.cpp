#include "screens/login/web_view/web_login_rules.h"

namespace WebLoginRules {

namespace {
const QString kRememberMe = QStringLiteral("seraph.rememberme.cookie");
const QString kDesktopSwitch = QStringLiteral("jira.mobile.desktop.switch");
} // namespace

QString cookiesToString(const QList<Cookie> &cookies, const QString &rememberMeCookieValue)
{
    QString text;
    for (const Cookie &cookie : cookies)
        text += cookie.first + QLatin1Char('=') + cookie.second + QStringLiteral("; ");
    if (!text.contains(kRememberMe) && !rememberMeCookieValue.isEmpty())
        text += kRememberMe + QLatin1Char('=') + rememberMeCookieValue;
    if (!text.contains(kDesktopSwitch))
        text += QLatin1Char(';') + kDesktopSwitch + QStringLiteral("=true");
    return text;
}

bool looksSignedIn(const QString &cookieText)
{
    return cookieText.contains(QLatin1String("atlassian.xsrf.token")) && cookieText.contains(QLatin1String("_lin"));
}

bool isSecondFactorPage(const QString &url)
{
    return url.contains(QLatin1String("/plugins/servlet/twofactor"))
        || url.contains(QLatin1String("plugins/servlet/authplugin/authlogin"));
}

QString cleanUrl(const QString &siteUrl)
{
    QString url = siteUrl;
    for (const QLatin1String removed : {QLatin1String("/plugins/servlet/mobile"), QLatin1String("/secure/MyJiraHome.jspa")}) {
        if (url.contains(removed))
            return url.remove(removed);
    }
    if (const qsizetype at = url.indexOf(QLatin1String("/secure/RapidBoard.jspa")); at >= 0)
        return url.left(at);
    for (const QLatin1String removed :
         {QLatin1String("/rest/api/latest/filter/favourite"), QLatin1String("/secure/Dashboard.jspa")}) {
        if (url.contains(removed))
            return url.remove(removed);
    }
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString unbracketedAccountId(const QString &reported)
{
    if (reported.startsWith(QLatin1Char('[')) && reported.size() >= 2)
        return reported.mid(1, reported.size() - 2);
    return reported;
}

QString generateLoginUrl(const QString &loginUrl)
{
    return QStringLiteral("https://id.atlassian.com/login?continue=") + loginUrl + QStringLiteral("&login=redirectCount");
}

QString customerAppLink(const QString &baseUrl, const QString &userName)
{
    return QStringLiteral("vantry://vantry_url_scheme/login_sso?baseurl=") + baseUrl + QStringLiteral("&username=")
        + userName;
}

} // namespace WebLoginRules
