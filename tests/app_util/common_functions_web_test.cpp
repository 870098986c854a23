/*
 * Checks how web content is opened: as a pushed page, as a sheet, through another app or in the
 * outside browser. A navigator starts with one home entry, so depth 2 means that a screen was
 * pushed and depth 1 that none was. The recording opener keeps the addresses it was given and can
 * be told to fail, which leads to the fallback route.
 */
#include "app_util/common_functions.h"

#include "core/navigation/navigator.h"
#include "support/await.h"
#include "support/recording_url_opener.h"

#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A translator that ignores the key, so titles can be compared with their English fallback.
QString english(const QString &, const QString &fallback)
{
    return fallback;
}

class WebPageOpening : public testing::Test
{
protected:
    // Without this first entry the depths checked in the tests would all be one lower.
    void SetUp() override { navigator.reset(QStringLiteral("home")); }

    const ScreenEntry &top() const { return navigator.entries().last(); }

    Navigator navigator{nullptr};
    RecordingUrlOpener opener;
};

TEST_F(WebPageOpening, DocumentationIsAPushedPageThatHidesTheSitesChrome)
{
    CommonFunctions::navigateToDocumentation(navigator, QStringLiteral("About"), QStringLiteral("https://docs/x/1"));
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(top().name, CommonFunctions::webViewScreen);
    EXPECT_EQ(top().presentation, ScreenPresentation::Page);
    EXPECT_EQ(top().arguments.value(QStringLiteral("url")).toString(), QStringLiteral("https://docs/x/1"));
    EXPECT_EQ(top().arguments.value(QStringLiteral("title")).toString(), QStringLiteral("About"));
    EXPECT_TRUE(top().arguments.value(QStringLiteral("isDocumentation")).toBool());
    EXPECT_EQ(top().arguments.value(QStringLiteral("elementsToHideList")).toStringList(),
              CommonFunctions::documentationScripts());
    EXPECT_EQ(CommonFunctions::documentationScripts().size(), 7);
}

TEST_F(WebPageOpening, AWebViewOpensInASheetWithItsOwnScriptsAndClosesWithIt)
{
    // The task is kept rather than awaited, because it ends only when the sheet is closed;
    // awaiting it here would block before pop() could run.
    QCoro::Task<> shown = CommonFunctions::showWebView(navigator, QStringLiteral("https://help/addon"),
                                                       QStringLiteral("How to"), {}, false);
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(top().name, CommonFunctions::webViewScreen);
    EXPECT_EQ(top().presentation, ScreenPresentation::Sheet);
    EXPECT_FALSE(top().frame.value(QStringLiteral("showTitleBar")).toBool()) << "the page draws its own bar";
    EXPECT_FALSE(top().arguments.value(QStringLiteral("isDocumentation")).toBool());
    EXPECT_TRUE(top().arguments.value(QStringLiteral("elementsToHideList")).toStringList().isEmpty());
    EXPECT_FALSE(shown.isReady());
    navigator.pop();
    // Completion may need the event loop to turn, so it is waited for and not checked right after
    // pop().
    EXPECT_TRUE(testing_support::waitUntil([&] { return shown.isReady(); }));
}

TEST_F(WebPageOpening, TheCustomerAppOpensTheLinkOrElseItsOfferScreen)
{
    const QString link = QStringLiteral("vantry://vantry_url_scheme/login?baseurl=https://a&username=ann");
    CommonFunctions::switchToVantryDialog(navigator, opener, link);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first().toString(), link);
    EXPECT_EQ(navigator.depth(), 1) << "the app opened: nothing more";

    // The opener now reports failure, so the same link leads to the offer screen and the depth
    // grows from 1 to 2.
    opener.opens = false;
    CommonFunctions::switchToVantryDialog(navigator, opener, link);
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.currentName(), CommonFunctions::switchToVantryScreen);
}

struct ErrorActionCase
{
    const char *error;
    /// The documentation path pushed, or empty when the marketplace listing opens instead.
    const char *page;
};

// The base is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class AiErrorActions : public WebPageOpening, public testing::WithParamInterface<ErrorActionCase>
{
};

TEST_P(AiErrorActions, LeadWhereTheFailureSays)
{
    CommonFunctions::handleErrorActions(navigator, opener, english, QString::fromUtf8(GetParam().error));
    const QString page = QString::fromUtf8(GetParam().page);
    // An empty page marks the rows that go to the outside listing: one address opened, nothing
    // pushed. The remaining rows expect the exact opposite.
    if (page.isEmpty()) {
        ASSERT_EQ(opener.opened.size(), 1);
        EXPECT_TRUE(opener.opened.first().toString().contains(QLatin1String("hosting=cloud")));
        EXPECT_EQ(navigator.depth(), 1);
        return;
    }
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(top().arguments.value(QStringLiteral("url")).toString(), CommonFunctions::documentationBaseUrl() + page);
    EXPECT_EQ(top().arguments.value(QStringLiteral("title")).toString(), QStringLiteral("How to fix"));
}

// 403 is decided before 404, as "403 and 404" still opens the listing. The key message gets its
// own page only when it is the whole text: the longer sentence with the same words lands on the
// general page, just like the 404 row.
INSTANTIATE_TEST_SUITE_P(Table, AiErrorActions,
                         testing::Values(ErrorActionCase{"Request failed: 403 Forbidden", ""},
                                         ErrorActionCase{"403 and 404", ""},
                                         ErrorActionCase{"API KEY IS MISSING", "/x/KQS2BQ"},
                                         ErrorActionCase{"api key is missing for this site", "/x/GwO2BQ"},
                                         ErrorActionCase{"404 not found", "/x/GwO2BQ"}));

} // namespace
