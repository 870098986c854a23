#pragma once

#include "../project_mode_view_screen/project_app_flow_test.h"

#include "support/fake_jira/assets/asset_field_seed.h"

/// The app offscreen on a fake site whose issue TRL-1 refers to the Assets object 12 in an
/// Assets field, in the value form of the site's deployment (chosen by useSite before the
/// app starts).
class InsightDetailsAppSite : public ProjectAppFlowTest
{
protected:
    void useSite(bool cloud)
    {
        m_cloud = cloud;
        if (cloud)
            useCloud();
        fake_jira::AssetFieldSeed::add(*site.seed());
    }

    bool cloud() const { return m_cloud; }
    QString objectPath() const
    {
        return cloud() ? QStringLiteral("/gateway/api/jsm/insight/workspace/a1b2c3/v1/object/a1b2c3:12")
                       : QStringLiteral("/rest/insight/1.0/object/ITSM-12");
    }

    void signInToSite()
    {
        if (cloud())
            signInWithToken(QStringLiteral("greetingSkip"));
        else
            signIn();
    }

    /// Signs in, opens TRL-1, scrolls to its Assets chip as a person would (the field comes
    /// after the system fields) and taps it.
    void openObjectFromTheIssue()
    {
        ASSERT_NO_FATAL_FAILURE(signInToSite());
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
        scope->app->navigator().push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
        ASSERT_TRUE(waitForItem(QStringLiteral("field:summary")));
        for (int drag = 0; drag < 12 && !topShownItem(QStringLiteral("assetChip")); ++drag) {
            dragBy(QStringLiteral("detailsFields"), -300, 300);
            testing_support::waitUntil([&] { return topShownItem(QStringLiteral("assetChip")) != nullptr; },
                                       std::chrono::milliseconds(500));
        }
        ASSERT_TRUE(waitUntilChipShows());
        tap(topStillItem(QStringLiteral("assetChip")));
        ASSERT_TRUE(waitForItem(QStringLiteral("insightDetailsScreen")));
    }

    bool waitUntilChipShows() const
    {
        return testing_support::waitUntil([&] {
            QQuickItem *label = shownItem(QStringLiteral("assetChipLabel"));
            return label && !label->property("label").toString().isEmpty();
        });
    }

private:
    bool m_cloud = false;
};
