/*
 * Checks helpers that build a cookie, a socket address and its headers, and that pick a tab or an
 * error action from a text. The current time is passed in, so the cookie's expiry is a fixed date.
 * Unusable addresses give an empty result, while texts that match nothing fall to a default.
 */
#include "app_util/web_helpers.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

TEST(WebHelpersCookie, SetsDomainAndPathApart)
{
    // Midnight UTC on 1 January 2026 plus 1000 days is 27 September 2028, the expiry expected
    // below.
    const qint64 now = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    struct Case
    {
        const char *baseUrl;
        const char *domain;
        const char *path;
    };
    // The port and a closing slash are dropped, so the last row splits into example.com and
    // /tools/jira. A bare host still gets the path /.
    const Case cases[] = {
        {"https://jira.example.com", "jira.example.com", "/"},
        {"https://jira.example.com/", "jira.example.com", "/"},
        {"https://example.com/jira", "example.com", "/jira"},
        {"http://example.com:8080/tools/jira/", "example.com", "/tools/jira"},
    };
    for (const Case &c : cases) {
        const auto cookie = WebHelpers::desktopSwitchCookie(QString::fromUtf8(c.baseUrl), now);
        ASSERT_TRUE(cookie) << c.baseUrl;
        EXPECT_EQ(cookie->name(), QByteArray("jira.mobile.desktop.switch"));
        EXPECT_EQ(cookie->value(), QByteArray("true"));
        EXPECT_EQ(cookie->domain(), QString::fromUtf8(c.domain)) << c.baseUrl;
        EXPECT_EQ(cookie->path(), QString::fromUtf8(c.path)) << c.baseUrl;
        // Scripts in the page can read the cookie only while it is not HttpOnly.
        EXPECT_FALSE(cookie->isHttpOnly());
        EXPECT_EQ(cookie->expirationDate().date(), QDate(2028, 9, 27));
    }
    EXPECT_FALSE(WebHelpers::desktopSwitchCookie(QString(), now));
    EXPECT_FALSE(WebHelpers::desktopSwitchCookie(QStringLiteral("not a url"), now));
}

TEST(WebHelpersSocket, IsSecureToThePlainConfiguredHost)
{
    const auto url = WebHelpers::aiSocketUrl(QStringLiteral("ai.example.com"), QStringLiteral("/chat"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toString(), QStringLiteral("wss://ai.example.com/chat"));
    // A port is allowed, and a path without its leading slash still gives an address.
    EXPECT_TRUE(WebHelpers::aiSocketUrl(QStringLiteral("ai.example.com:8443"), QStringLiteral("chat")));
    // The host must come bare: a scheme, a path, a user part, a space or an empty text gives no
    // address.
    for (const char *bad : {"", "ws://ai.example.com", "ai.example.com/evil", "user@ai.example.com", "a b"})
        EXPECT_FALSE(WebHelpers::aiSocketUrl(QString::fromUtf8(bad), QStringLiteral("/chat"))) << bad;
}

TEST(WebHelpersSocket, SendsOnlyTheCredentialOfTheAccountKind)
{
    const QString site = QStringLiteral("https://x.atlassian.net");
    // The leading scheme word is cut off: Basic ZTp0 goes out as ZTp0.
    const HeaderMap token = WebHelpers::aiSocketHeaders(site, QStringLiteral("generate_token"),
                                                        QStringLiteral("Basic ZTp0"));
    EXPECT_EQ(token, (HeaderMap{{QStringLiteral("JIRA_URL"), site}, {QStringLiteral("JIRA_AUTH_X"), QStringLiteral("ZTp0")}}));
    const HeaderMap cookie = WebHelpers::aiSocketHeaders(site, QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=1"));
    EXPECT_EQ(cookie, (HeaderMap{{QStringLiteral("JIRA_URL"), site}, {QStringLiteral("JIRA_COOKIE_X"), QStringLiteral("JSESSIONID=1")}}));
    // Other kinds add no credential header, even though a credential is passed in.
    for (const char *kind : {"PAT", "Basic", ""}) {
        const HeaderMap only = WebHelpers::aiSocketHeaders(site, QString::fromUtf8(kind), QStringLiteral("Bearer x"));
        EXPECT_EQ(only, (HeaderMap{{QStringLiteral("JIRA_URL"), site}})) << kind;
    }
}

TEST(WebHelpersPush, CommentNotificationsOpenTheComments)
{
    EXPECT_EQ(WebHelpers::initialTabFor(QStringLiteral("Ann commented on TRL-1")), 1);
    EXPECT_EQ(WebHelpers::initialTabFor(QStringLiteral("Ann mentioned you")), 1);
    EXPECT_EQ(WebHelpers::initialTabFor(QStringLiteral("Ann edited a comment")), 1);
    EXPECT_EQ(WebHelpers::initialTabFor(QStringLiteral("Ann deleted a comment")), 1);
    EXPECT_EQ(WebHelpers::initialTabFor(QStringLiteral("Ann Commented")), 0) << "case-sensitive";
    EXPECT_EQ(WebHelpers::initialTabFor(QStringLiteral("Ann assigned TRL-1 to you")), 0);
    // A missing text opens tab 0, just like one that matches nothing.
    EXPECT_EQ(WebHelpers::initialTabFor(std::nullopt), 0);
}

TEST(WebHelpersErrors, LeadToTheRightPlace)
{
    using A = WebHelpers::ErrorAction;
    EXPECT_EQ(WebHelpers::errorActionFor(QStringLiteral("403 Forbidden")), A::MarketplaceListing);
    // With both numbers in the text, 403 decides.
    EXPECT_EQ(WebHelpers::errorActionFor(QStringLiteral("403 and 404")), A::MarketplaceListing);
    EXPECT_EQ(WebHelpers::errorActionFor(QStringLiteral("API KEY IS MISSING")), A::MissingApiKeyPage);
    // The match is case-sensitive, so the lower-case wording falls to the documentation page.
    EXPECT_EQ(WebHelpers::errorActionFor(QStringLiteral("api key is missing for you")), A::DocumentationPage);
    EXPECT_EQ(WebHelpers::errorActionFor(QStringLiteral("404")), A::DocumentationPage);
}

} // namespace
