#include "network/app_service/active_account.h"
#include "network/app_service/header_map.h"
#include "network/common/auth_headers.h"
#include "network/common/site_helpers.h"
#include "network/extensions/rest_url.h"

#include <gtest/gtest.h>

namespace {

TEST(AuthHeaders, AuthHeaderNameFollowsTheExactCookieKind)
{
    struct Case
    {
        QString type, value, name;
    };
    const Case cases[] = {
        {"Cookie", "JSESSIONID=abc", "cookie"},
        {"cookie", "JSESSIONID=abc", "authorization"},
        {"Basic", "Basic dTpw", "authorization"},
        {"PAT", "Bearer tok", "authorization"},
        {"generate_token", "Basic ZTp0", "authorization"},
        {"", "", "authorization"},
    };
    for (const auto &c : cases) {
        ApiAccount account;
        account.baseUrl = QStringLiteral("https://jira.example.com");
        account.authenticationType = c.type;
        account.authentication = c.value;
        const HeaderMap header = AuthHeaders::createAuthHeader(account);
        ASSERT_EQ(header.entries().size(), 1) << c.type.toStdString();
        EXPECT_EQ(header.entries().first().first, c.name) << c.type.toStdString();
        EXPECT_EQ(header.entries().first().second, c.value);
    }
}

TEST(AuthHeaders, NobodySignedInGivesNoHeader)
{
    EXPECT_TRUE(AuthHeaders::createAuthHeader(std::nullopt).isEmpty());
}

TEST(AuthHeaders, BasicEncodesUtf8Credentials)
{
    EXPECT_EQ(AuthHeaders::buildBasicWithEncodedString(QStringLiteral("user:pass")), QStringLiteral("Basic dXNlcjpwYXNz"));
    EXPECT_EQ(AuthHeaders::buildBasicWithEncodedString(QStringLiteral("jürgen:pä")),
              QStringLiteral("Basic ") + QString::fromLatin1(QStringLiteral("jürgen:pä").toUtf8().toBase64()));
    EXPECT_EQ(AuthHeaders::encodeStringBase64(QStringLiteral("a")), QStringLiteral("YQ=="));
}

TEST(HeaderMap, LaterEntriesReplaceEarlierOnesWithoutRegardToCase)
{
    HeaderMap headers{{"Authorization", "old"}, {"Accept", "text/plain"}};
    headers.merge(HeaderMap{{"authorization", "new"}, {"X-Extra", "1"}});
    EXPECT_EQ(headers.values(QStringLiteral("AUTHORIZATION")), QList<QString>{QStringLiteral("new")});
    EXPECT_EQ(headers.value(QStringLiteral("accept")), QStringLiteral("text/plain"));
    EXPECT_EQ(headers.entries().size(), 3);
}

TEST(SiteHelpers, IsCloudReadsTheHostAlone)
{
    struct Case
    {
        const char *url;
        bool cloud;
    };
    const Case cases[] = {
        {"https://acme.atlassian.net", true},
        {"https://acme.atlassian.net/browse/ABC-1?x=1", true},
        {"acme.atlassian.net", true},
        {"HTTPS://ACME.ATLASSIAN.NET", true},
        {"https://Acme.Atlassian.Net:443/", true},
        {"https://user:pw@acme.atlassian.net", true},
        {"https://atlassian.net", true},
        // Look-alike hosts, and the text anywhere but in the host.
        {"https://team.atlassian.net.evil.example", false},
        {"https://evilatlassian.net", false},
        {"https://jira.acme.com/?next=x.atlassian.net", false},
        {"https://jira.acme.com/x.atlassian.net/browse", false},
        {"https://jira.acme.com/#x.atlassian.net", false},
        {"https://x.atlassian.net@jira.acme.com/", false},
        {"https://jira.acme.com:8080", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SiteHelpers::isCloud(QString::fromLatin1(c.url)), c.cloud) << c.url;
    EXPECT_FALSE(SiteHelpers::isCloud(std::nullopt));
}

TEST(SiteHelpers, TheCloudHostSuffixesComeFromTheSetting)
{
    const QByteArray name("TRELLIQ_CLOUD_HOST_SUFFIXES");
    const QByteArray before = qgetenv(name.constData());
    qputenv(name.constData(), " .example.org, 127.0.0.1 ");
    EXPECT_TRUE(SiteHelpers::isCloud(QStringLiteral("http://127.0.0.1:8080")));
    EXPECT_TRUE(SiteHelpers::isCloud(QStringLiteral("https://jira.example.org")));
    EXPECT_FALSE(SiteHelpers::isCloud(QStringLiteral("https://acme.atlassian.net")));
    EXPECT_FALSE(SiteHelpers::isCloud(QStringLiteral("http://127.0.0.10")));
    if (before.isEmpty())
        qunsetenv(name.constData());
    else
        qputenv(name.constData(), before);
}

TEST(SiteHelpers, ImageUrlYieldsPng)
{
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QStringLiteral("https://s/icon.svg"), QStringLiteral("https://s/icon.svg?format=png")},
        {QStringLiteral("https://s/icon.svg?size=m"), QStringLiteral("https://s/icon.png?size=m")},
        {QStringLiteral("https://s/a.png?x=1"), QStringLiteral("https://s/a.png?x=1")},
        {QStringLiteral("https://s/avatar?id=3"), QStringLiteral("https://s/avatar?id=3&format=png")},
        {QStringLiteral("https://s/avatar"), QStringLiteral("https://s/avatar?format=png")},
        {QStringLiteral("https://s/a\"b"), QString()},
        {std::nullopt, QString()},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(SiteHelpers::getImageUrl(input), expected) << input.value_or("none").toStdString();
        // Asked again, the PNG URL stays as it is.
        if (!expected.isEmpty())
            EXPECT_EQ(SiteHelpers::getImageUrl(expected), expected) << input.value_or("none").toStdString();
    }
}

TEST(SiteHelpers, CheckApiErrorPicksOneOfFourTexts)
{
    const std::pair<const char *, const char *> cases[] = {
        {"SocketException: Connection refused", "Connection Error"},
        {"HandshakeException: 401 in the middle", "Connection Error"},
        {"status 401 and 400", "Error, Unauthorized client"},
        {"status 400", "Error, Bad request"},
        {"status 500", "Error, Try Again"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SiteHelpers::checkApiError(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

TEST(RestUrl, EveryValueIsPercentEncoded)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a&b=c"), QStringLiteral("a%26b%3Dc")},
        {QStringLiteral("x#frag"), QStringLiteral("x%23frag")},
        {QStringLiteral("1+1"), QStringLiteral("1%2B1")},
        {QStringLiteral("two words"), QStringLiteral("two%20words")},
        {QStringLiteral("ünï"), QStringLiteral("%C3%BCn%C3%AF")},
        {QStringLiteral("../admin?x"), QStringLiteral("..%2Fadmin%3Fx")},
    };
    for (const auto &[value, encoded] : cases) {
        const QString url = RestUrl(QStringLiteral("https://j")).path(u"/rest/api/2/issue/").segment(value).query(u"q", value);
        EXPECT_EQ(url, QStringLiteral("https://j/rest/api/2/issue/") + encoded + QStringLiteral("?q=") + encoded);
    }
    EXPECT_EQ(RestUrl(QStringLiteral("https://j")).path(u"/x/").segment(std::nullopt).fixedQuery(u"a=b,c").query(u"n", 5),
              QStringLiteral("https://j/x/null?a=b,c&n=5"));
}

} // namespace
