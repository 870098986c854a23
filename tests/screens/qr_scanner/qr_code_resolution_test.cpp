/*
 * Checks the decisions taken on a scanned code's text, using tables of plain strings and no
 * network. fetchAddress decides whether the code may be requested, belongsToSite whether it counts
 * as the signed-in site's, and handedOver which text results from the answer. The first two are
 * separate rules: "jql=project = TRL" belongs to the site but is not an address to fetch.
 */
#include "screens/qr_scanner/qr_code_resolution.h"

#include <gtest/gtest.h>

namespace {

// Bare host names, without scheme or path; a match with either one is enough.
const QStringList kSite{QStringLiteral("jira.example.com"), QStringLiteral("tracker.example.org")};

struct FetchCase
{
    const char *code;
    bool fetched;
};

TEST(QrCodeResolutionTest, OnlyWebAddressesOnTheSitesHostsAreAskedFor)
{
    const FetchCase cases[] = {
        {"https://jira.example.com/s/abc", true},
        {"http://jira.example.com/browse/TRL-1", true},
        {"https://JIRA.Example.COM/browse/TRL-1", true},
        {"https://tracker.example.org/browse/TRL-1", true},
        {"  https://jira.example.com/browse/TRL-1\n", true},
        // The site's name inside another host or in the path or query is not the site.
        {"https://jira.example.com.evil.net/s/abc", false},
        {"https://evil.net/jira.example.com/s/abc", false},
        {"https://evil.net/?next=https://jira.example.com/", false},
        {"https://user@evil.net/permalink", false},
        {"https://sub.jira.example.com/browse/TRL-1", false},
        {"ftp://jira.example.com/browse/TRL-1", false},
        {"jira.example.com/browse/TRL-1", false},
        {"jql=project = TRL", false},
        {"TRL-1", false},
        {"", false},
    };
    for (const FetchCase &c : cases)
        EXPECT_EQ(QrCodeResolution::fetchAddress(QString::fromUtf8(c.code), kSite).has_value(), c.fetched) << c.code;
    EXPECT_FALSE(QrCodeResolution::fetchAddress(QStringLiteral("https://jira.example.com/s/abc"), {}).has_value())
        << "nobody signed in";
    // This address has no host and the list holds only an empty one. Comparing the two alone would
    // make them match, so an absent host has to be refused.
    EXPECT_FALSE(QrCodeResolution::fetchAddress(QStringLiteral("https:///s/abc"), {QString()}).has_value());
}

struct SiteCase
{
    const char *code;
    bool onSite;
};

TEST(QrCodeResolutionTest, ACodeBelongsToTheSiteByAPermalinkAQueryOrTheSitesAddress)
{
    const QStringList addresses{QStringLiteral("https://jira.example.com/jira"), QStringLiteral("https://tracker.example.org")};
    const SiteCase cases[] = {
        {"https://jira.example.com/jira/browse/TRL-1", true},
        {"https://tracker.example.org/s/abc", true},
        {"https://elsewhere.net/secure/permalink/1", true},
        {"https://elsewhere.net/issues/?jql=project%20%3D%20TRL", true},
        {"jql=project = TRL", true},
        {"https://jira.example.com/browse/TRL-1", false},
        {"https://elsewhere.net/browse/TRL-1", false},
        {"TRL-1", false},
        {"", false},
    };
    for (const SiteCase &c : cases)
        EXPECT_EQ(QrCodeResolution::belongsToSite(QString::fromUtf8(c.code), addresses), c.onSite) << c.code;
    // Any text begins with an empty string, so an empty address must be passed over or it would
    // claim every code.
    EXPECT_FALSE(QrCodeResolution::belongsToSite(QStringLiteral("TRL-1"), {QString()})) << "an account without an address";
    EXPECT_EQ(QrCodeResolution::hostOf(QStringLiteral(" https://elsewhere.net/browse/TRL-1 ")), QStringLiteral("elsewhere.net"));
    EXPECT_EQ(QrCodeResolution::hostOf(QStringLiteral("TRL-1")), QString());
}

struct AnswerCase
{
    const char *name;
    // 0 when no answer came; the code is then handed over unchanged.
    int status;
    QByteArray location;
    QString handed;
};

TEST(QrCodeResolutionTest, ARedirectHandsOverItsTargetAnyOtherAnswerTheCode)
{
    const QString code = QStringLiteral("https://jira.example.com/s/abc");
    // The base for relative targets: "/browse/TRL-1" replaces the whole path "/s/abc" and keeps
    // scheme and host.
    const QUrl requested(code);
    // Both a redirect status and a target are needed. 200 with a location and 302 without one each
    // fall back to the code.
    const AnswerCase cases[] = {
        {"relative target", 302, "/browse/TRL-1", QStringLiteral("https://jira.example.com/browse/TRL-1")},
        {"absolute target", 301, "https://jira.example.com/browse/TRL-2?focusedCommentId=5",
         QStringLiteral("https://jira.example.com/browse/TRL-2?focusedCommentId=5")},
        {"see other", 303, "/browse/TRL-3", QStringLiteral("https://jira.example.com/browse/TRL-3")},
        {"temporary", 307, "/browse/TRL-4", QStringLiteral("https://jira.example.com/browse/TRL-4")},
        {"permanent", 308, "/browse/TRL-5", QStringLiteral("https://jira.example.com/browse/TRL-5")},
        {"the page itself", 200, "", code},
        {"a location without a redirect", 200, "/browse/TRL-1", code},
        {"not found", 404, "", code},
        {"a redirect without a target", 302, "", code},
        {"no answer at all", 0, "", code},
    };
    for (const AnswerCase &c : cases)
        EXPECT_EQ(QrCodeResolution::handedOver(code, requested, c.status, c.location), c.handed) << c.name;
}

} // namespace
