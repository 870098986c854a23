#include "screens/login/validate_url/url_cleaner.h"

#include <gtest/gtest.h>

namespace {

struct CleanCase
{
    const char *typed;
    const char *cleaned;
};

TEST(UrlCleanerTest, CutsPastedAddressesBackToTheSite)
{
    const CleanCase cases[] = {
        {"https://jira.example.com/browse/ABC-12", "https://jira.example.com"},
        {"https://jira.example.com/", "https://jira.example.com"},
        {"https://jira.example.com//", "https://jira.example.com/"},
        {"https://jira.example.com\\", "https://jira.example.com"},
        {"https://jira.example.com/secure/Dashboard.jspa", "https://jira.example.com"},
        {"https://jira.example.com/issues/?jql=x", "https://jira.example.com"},
        {"https://jira.example.com/projects/ABC", "https://jira.example.com"},
        {"https://jira.example.com/people/123", "https://jira.example.com"},
        {"https://jira.example.com/plugins/servlet/admin", "https://jira.example.com/plugins/servlet"},
        {"https://jira.example.com/plugins/servlet/x", "https://jira.example.com"},
        {"https://jira.example.com/login.jsp?os_destination=x", "https://jira.example.com"},
        {"https://jira.example.com/logout.jsp", "https://jira.example.com"},
        {"https://jira.example.com/user/profile", "https://jira.example.com"},
        {"https://jira.example.com/rest/api/2/search?jql=x", "https://jira.example.com"},
        {"https://jira.example.com/help", "https://jira.example.com"},
        {"https://jira.example.com/activity", "https://jira.example.com"},
        {"https://jira.example.com/context/browse/X-1", "https://jira.example.com/context"},
        // The marker decides, and the result is trimmed and lower case.
        {"  https://Jira.Example.com/browse/X-1", "https://jira.example.com"},
        {"jira.example.com/browse/X-1", "jira.example.com"},
        // Markers count in the path only: a host may begin with one.
        {"https://secure.example.com", "https://secure.example.com"},
        {"https://secure.example.com/", "https://secure.example.com"},
        {"https://help.example.com/browse/X-1", "https://help.example.com"},
        {"secure.example.com", "secure.example.com"},
        // Cloud addresses lose their path; a marker still wins over the domain.
        {"team.atlassian.net/jira/your-work", "team.atlassian.net"},
        {"https://team.atlassian.net/jira/software/projects/ABC/boards/1", "https://team.atlassian.net/jira/software"},
        // No rule: exactly as typed.
        {"HTTPS://Jira.Example.com", "HTTPS://Jira.Example.com"},
        {" jira.example.com ", " jira.example.com "},
        {"10.0.0.7", "10.0.0.7"},
        // A rule whose result is empty leaves the text.
        {"/browse/X-1", "/browse/X-1"},
        {"/", "/"},
    };
    for (const CleanCase &c : cases)
        EXPECT_EQ(UrlCleaner::cleanAndSetUrl(QString::fromUtf8(c.typed)), QString::fromUtf8(c.cleaned)) << c.typed;
}

TEST(UrlCleanerTest, TellsIpAddressesAndSchemes)
{
    const std::pair<const char *, bool> ips[] = {
        {"10.0.0.7", true},      {"255.255.255.255", true}, {"256.1.1.1", false}, {"10.0.0.7:8080", false},
        {"https://10.0.0.7", false}, {"1.2.3", false},       {"::1", true},        {"fe80::1", true},
        {"2001:db8:0:0:0:0:0:1", true}, {"jira.example.com", false}, {"", false},
    };
    for (const auto &[text, isIp] : ips)
        EXPECT_EQ(UrlCleaner::isIpAddress(QString::fromUtf8(text)), isIp) << text;

    EXPECT_TRUE(UrlCleaner::hasScheme(QStringLiteral("https://x")));
    EXPECT_TRUE(UrlCleaner::hasScheme(QStringLiteral("http://x")));
    EXPECT_TRUE(UrlCleaner::hasScheme(QStringLiteral("HTTPS://x"))) << "never a second scheme";
    EXPECT_FALSE(UrlCleaner::hasScheme(QStringLiteral("x.example.com/https://")));

    EXPECT_EQ(UrlCleaner::withScheme(QStringLiteral("10.0.0.7")), QStringLiteral("https://10.0.0.7"));
    EXPECT_EQ(UrlCleaner::withScheme(QStringLiteral("::1")), QStringLiteral("https://[::1]"));
    EXPECT_EQ(UrlCleaner::withScheme(QStringLiteral("HTTPS://Jira.Example.com")), QStringLiteral("HTTPS://Jira.Example.com"));
}

TEST(UrlCleanerTest, AnalyticsGetOnlySchemeHostAndPath)
{
    struct Case
    {
        const char *typed;
        const char *logged;
    };
    const Case cases[] = {
        {"https://ann:s3cret@jira.acme.com:8443/jira?token=abc&x=1#frag", "https://jira.acme.com:8443/jira"},
        {"ann:s3cret@jira.acme.com/jira?os_password=pw", "jira.acme.com/jira"},
        {"  HTTP://Jira.Acme.com  ", "http://jira.acme.com"},
        {"jira.acme.com", "jira.acme.com"},
        {"", ""},
        {"?token=abc", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UrlCleaner::forAnalytics(QString::fromUtf8(c.typed)), QString::fromUtf8(c.logged)) << c.typed;
}

} // namespace
