#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// The pure rules of the single-sign-on web view.
namespace WebLoginRules {

using Cookie = QPair<QString, QString>;

/// "name=value; " per cookie, then the remember-me cookie when one is
/// configured and none is there, then ";jira.mobile.desktop.switch=true"
/// unless the text has it.
QString cookiesToString(const QList<Cookie> &cookies, const QString &rememberMeCookieValue);

/// True when the cookie text shows a signed-in Jira session.
bool looksSignedIn(const QString &cookieText);

/// True for the pages of a second factor, where no session check starts.
bool isSecondFactorPage(const QString &url);

/// The account's base URL for a site URL: mobile and home-page paths taken
/// out, a board address cut back, or one trailing slash dropped.
QString cleanUrl(const QString &siteUrl);

/// A Cloud account id as the gadget reports it, without its brackets.
QString unbracketedAccountId(const QString &reported);

/// The Atlassian account's login page continuing to `loginUrl`.
QString generateLoginUrl(const QString &loginUrl);

/// The customer app's single-sign-on link; both values go in unencoded.
QString customerAppLink(const QString &baseUrl, const QString &userName);

} // namespace WebLoginRules
