#include "screens/dashboard_list_screen/view/dashboard_list_adapter.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"

#include "core/injections/component_scope.h"
#include "dashboards_app.h"
#include "qml/app_gallery.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/saved_filters.h"
#include "support/fake_jira/seed_data.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

// The dashboard list loading, with favourites and a running star, and empty,
// its search open, and one dashboard as Jira's page in both forms with its
// more sheet, signed in to the fake Data Center site at phone, tablet and
// desktop sizes in both modes; each shot through the shared checks. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/dashboards_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

class DashboardsGallery : public testing_support::AppGallery<DashboardsApp<AppFlowTest>>
{
protected:
    DashboardsGallery()
        : AppGallery(QStringLiteral("dashboards"))
    {
    }

    DashboardListAdapter *list()
    {
        QQuickItem *item = shownItem(QStringLiteral("dashboards"));
        return item ? item->findChild<DashboardListAdapter *>() : nullptr;
    }

    void showList()
    {
        scope->components->get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(QStringLiteral("dashboards"))});
    }

    /// Shoots the screen around its page: the engine's own items under the page
    /// have hidden type information, which the sanitizer's checks of the shared
    /// item walks cannot read, and offscreen the page draws nothing of its own.
    void shootAroundThePage(const char *name, bool overPage = true)
    {
        QQuickItem *page = qobject_cast<QQuickItem *>(webPage());
        ASSERT_TRUE(page);
        page->setVisible(false);
        shoot(name, overPage);
        page->setVisible(true);
    }
};

TEST_P(DashboardsGallery, TheListItsStatesAndADashboardsPage)
{
    ASSERT_TRUE(dashboards_app::engineReady);
    site.seed()->savedFilters->favouriteDashboards[QStringLiteral("demo")].insert(QStringLiteral("10002"));
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:dashboardSVG")));
    // The greeting's choice opens the dashboards with a load of their own: it ends
    // before the held load below, whose answer could otherwise end the running
    // star's state before its shot.
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardRow_others_1")));

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/dashboard"), fake_jira::Fault::normal().heldBy(hold).times(2));
    showList();
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardsLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardRow_others_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("lists"));

    auto starHold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("PUT", QStringLiteral("/rest/api/1.0/dashboards/{id}/favourite"), fake_jira::Fault::normal().heldBy(starHold).times(1));
    list()->tapStar(QStringLiteral("others"), 0);
    ASSERT_TRUE(waitUntil([&] { return starHold->heldCount() == 1; }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *busy = shownItem(QStringLiteral("dashboardRow_others_0"));
        return busy && busy->property("row").toMap().value(QStringLiteral("busy")).toBool();
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("star_running"));
    starHold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardRow_favorites_1")));

    list()->searchChanged(QStringLiteral("no such dashboard"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardsEmpty")));
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));
    list()->searchClosed();
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardRow_others_0")));

    list()->open(QStringLiteral("others"), 0);
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardWebView")));
    ASSERT_TRUE(waitUntil([&] { return pageShows(QStringLiteral(" - desktop")); }, std::chrono::seconds(20)));
    ASSERT_NO_FATAL_FAILURE(shootAroundThePage("page_desktop"));
    tap(QStringLiteral("dashboardViewSwitch"));
    ASSERT_TRUE(waitUntil([&] { return pageShows(QStringLiteral(" - mobile")); }, std::chrono::seconds(20)));
    ASSERT_NO_FATAL_FAILURE(shootAroundThePage("page_mobile"));
    // Opened as its button opens it: a search of the window's items by name would walk the page's own items.
    QQuickItem *screen = shownItem(QStringLiteral("dashboardWebView"));
    ASSERT_TRUE(screen);
    QObject *sheet = screen->findChild<QObject *>(QStringLiteral("dashboardMoreSheet"));
    ASSERT_TRUE(sheet);
    QMetaObject::invokeMethod(sheet, "show");
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    ASSERT_NO_FATAL_FAILURE(shootAroundThePage("more_sheet", false));
}

INSTANTIATE_TEST_SUITE_P(Modes, DashboardsGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace
