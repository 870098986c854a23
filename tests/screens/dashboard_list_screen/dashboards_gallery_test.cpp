#include "screens/dashboard_list_screen/view/dashboard_list_adapter.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"

#include "core/injections/component_scope.h"
#include "qml/app_flow_test.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "network/app_service/api_service.h"
#include "network/common/auth_headers.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/saved_filters.h"
#include "support/fake_jira/seed_data.h"
#include "support/screenshots.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <gtest/gtest.h>

// The dashboard list loading, with favourites and a running star, and empty,
// its search open, and one dashboard as Jira's page in both forms with its
// more sheet, signed in to the fake Data Center site at phone, tablet and
// desktop sizes in both modes; each shot through the shared checks. With
// TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/dashboards_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

/// The web profiles the app's start makes, for the signed-in account's own site.
void registerWebProfiles(AppScope &scope)
{
    AppServices &app = *scope.app;
    scope.services.registerSingleton<WebEngineServices>(std::make_shared<WebEngineServices>([&app] {
        WebSiteCredentials credentials;
        if (!app.session.currentUser)
            return credentials;
        credentials.account = QString::number(app.session.currentUser->userId.value_or(0));
        credentials.sites = {QUrl(app.session.currentUser->baseUrl.value_or(QString()))};
        credentials.headers = AuthHeaders::createAuthHeader(app.api().currentAccount());
        credentials.isCloud = app.session.currentUser->isCloud;
        return credentials;
    }));
}

const bool dashboardsGalleryEngineReady = [] {
    QtWebEngineQuick::initialize();
    return true;
}();

struct DashboardsMode
{
    const char *name;
    bool dark;
    QSize size;
};

class DashboardsGallery : public AppFlowTest, public testing::WithParamInterface<DashboardsMode>
{
protected:
    DashboardsGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        registerWebProfiles(*scope);
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        EXPECT_EQ(testing_support::missingGlyphs(window.contentItem()), QStringList());
        const QString file = QStringLiteral("dashboards_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4)) : std::nullopt);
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

    QObject *webPage() const { return shownItem(QStringLiteral("webPage")); }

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
    bool pageShows(const QString &suffix) const
    {
        return webPage() && !webPage()->property("loading").toBool() &&
               webPage()->property("title").toString().endsWith(suffix);
    }

    QStringList warnings;
};

TEST_P(DashboardsGallery, TheListItsStatesAndADashboardsPage)
{
    ASSERT_TRUE(dashboardsGalleryEngineReady);
    site.seed()->savedFilters->favouriteDashboards[QStringLiteral("demo")].insert(QStringLiteral("10002"));
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:dashboardSVG")));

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

INSTANTIATE_TEST_SUITE_P(Modes, DashboardsGallery,
                         testing::Values(DashboardsMode{"phone_light", false, {375, 812}},
                                         DashboardsMode{"phone_dark", true, {375, 812}},
                                         DashboardsMode{"tablet_light", false, {820, 1180}},
                                         DashboardsMode{"tablet_dark", true, {820, 1180}},
                                         DashboardsMode{"desktop_light", false, {1280, 800}},
                                         DashboardsMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
