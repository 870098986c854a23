// The reports tab by taps in the real app on the fake Cloud site: from the
// sign-in through Projects and TRL to its Reports tab, and a report's page in
// the sheet's web view.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core_widgets/web/web_site_credentials.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "support/await.h"

#include <QColor>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

using testing_support::waitUntil;

namespace {

// The web engine shares its graphics context with the application's, so it
// is set up before the test binary makes its application object.
const bool reportsEngineReady = [] {
    QtWebEngineQuick::initialize();
    return true;
}();

class ReportsFlowTest : public ProjectAppFlowTest
{
protected:
    ReportsFlowTest()
    {
        useCloud();
        windowSize = QSize(1280, 800);
    }

    // The app's start registers the web views' services; this scope gets them here.
    void prepare() override
    {
        ASSERT_TRUE(reportsEngineReady);
        scope->services.registerSingleton<WebEngineServices>(std::make_shared<WebEngineServices>([this] {
            WebSiteCredentials credentials;
            if (const auto &user = scope->app->session.currentUser) {
                credentials.account = QString::number(user->userId.value_or(0));
                credentials.sites << QUrl(user->baseUrl.value_or(QString()));
                credentials.isCloud = user->isCloud;
            }
            return credentials;
        }));
    }
};

TEST_F(ReportsFlowTest, AReportOpensItsPageInTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; })) << titles().join(u'|').toStdString();
    ASSERT_EQ(titles().at(4), QStringLiteral("Reports"));
    tap(QStringLiteral("tab4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("reportTile_2")));
    EXPECT_TRUE(shownItem(QStringLiteral("reportReason_1")));
    EXPECT_FALSE(shownItem(QStringLiteral("reportReason_0")));
    // A faded tile's name is in the lighter grey.
    const auto nameColour = [&](int tile) {
        return shownItem(QStringLiteral("reportName_%1").arg(tile))->property("color").value<QColor>();
    };
    EXPECT_EQ(nameColour(0).rgba(), scope->theme().colors().GrayText.rgba());
    EXPECT_EQ(nameColour(1).rgba(), scope->theme().colors().LightGrayText.rgba());

    // Not applicable: the reason, not the page.
    tap(QStringLiteral("reportTile_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());

    const QString page = QStringLiteral("/jira/software/projects/TRL/boards/1/reports/burndownChart");
    tap(QStringLiteral("reportTile_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("reportPageSheet")));
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(page).isEmpty(); }, std::chrono::seconds(30)));
    QQuickItem *view = shownItem(QStringLiteral("webPage"));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->property("url").toUrl().toString().endsWith(page));
}

} // namespace
