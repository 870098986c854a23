// The reports tab signed in to the fake Cloud site at phone, tablet and desktop
// sizes in both modes: the placeholder rows, the tiles with one that does not
// apply, and its reason. Each shot goes through the shared checks. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/reports_<case>_<mode>.png.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/navigation/navigator.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

class ReportsGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    ReportsGallery()
        : AppGallery(QStringLiteral("reports"))
    {
        useCloud();
    }
};

TEST_P(ReportsGallery, PlaceholdersTilesAndAReason)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/reports"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    scope->app->navigator().push(QStringLiteral("projectReports"),
                                 {{QStringLiteral("project"), QVariantMap{{QStringLiteral("key"), QStringLiteral("TRL")}}},
                                  {QStringLiteral("board"), QVariantMap{{QStringLiteral("id"), 1}}}});
    ASSERT_TRUE(waitForItem(QStringLiteral("reportsLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("reportTile_2")));
    ASSERT_NO_FATAL_FAILURE(shoot("tiles"));
    tap(QStringLiteral("reportTile_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("reason", false));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReportsGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace
