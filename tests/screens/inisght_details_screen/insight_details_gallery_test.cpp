// The Assets object screen on the fake server (opened as the chip opens it), at phone, tablet
// and desktop sizes in both modes: loading, the attribute rows and the refused read. Each
// shot goes through the shared checks. With TRELLIQ_SCREENSHOTS=DIR each is saved as
// DIR/insight_details_<case>_<mode>.png.
#include "insight_details_app_site.h"

#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"

#include <gtest/gtest.h>

namespace {

class InsightDetailsGallery : public testing_support::AppGallery<InsightDetailsAppSite>
{
protected:
    InsightDetailsGallery()
        : AppGallery(QStringLiteral("insight_details"))
    {
        useSite(false);
    }

    void open()
    {
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
        scope->app->navigator().push(QStringLiteral("insightDetails"),
                                     {{QStringLiteral("objectId"), QStringLiteral("ITSM-12")},
                                      {QStringLiteral("workspaceId"), QString()},
                                      {QStringLiteral("assetId"), QString()}});
        ASSERT_TRUE(waitForItem(QStringLiteral("insightDetailsScreen")));
    }
};

TEST_P(InsightDetailsGallery, LoadingLoadedAndRefused)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", objectPath(), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(signInToSite());
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("insightDetailsLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("insightRow_0")));
    ASSERT_NO_FATAL_FAILURE(shoot("loaded"));

    // The same object refused on the next opening.
    site.addFault("GET", objectPath(),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No access"))).times(1));
    tap(QStringLiteral("insightDetailsBack"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !shownItem(QStringLiteral("insightDetailsScreen")); }));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("insightDetailsError")));
    ASSERT_NO_FATAL_FAILURE(shoot("error"));
}

INSTANTIATE_TEST_SUITE_P(Modes, InsightDetailsGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace
