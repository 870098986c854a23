#include "home_shell_fixture.h"

#include "app/localization/app_texts.h"
#include "local_data/sqlite/app_database.h"

#include "support/await.h"
#include "support/qr_image.h"
#include "qml/shot_checks.h"
#include "support/screenshots.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The home shell signed in to the fake Data Center site at phone and tablet
// sizes, light and dark: its pages, the home sheet, the QR scanner and the
// share screen, each on the theme's page without QML warnings; the sheet at
// 60 % and pulled up to the whole height. With
// TRELLIQ_SCREENSHOTS=DIR each is also saved as DIR/home_<case>_<mode>.png.
namespace {


using testing_support::waitUntil;

struct ShellMode
{
    const char *name;
    bool dark;
    QSize size;
    /// The app in Arabic, right to left.
    bool arabic = false;
};

class HomeShellGallery : public HomeShellFlowTest, public testing::WithParamInterface<ShellMode>
{
protected:
    HomeShellGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        HomeShellFlowTest::prepare();
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    bool tablet() const { return GetParam().size.width() > 600; }

    /// The bar's item on a phone, the rail's on a tablet (the rail has no create item).
    QString pageItem(int barIndex) const
    {
        if (!tablet())
            return QStringLiteral("barItem%1").arg(barIndex);
        return QStringLiteral("railItem%1").arg(barIndex > 2 ? barIndex - 1 : barIndex);
    }

    /// Grabs a shot once a frame shows the window, checks the page and saves it;
    /// `overPage` is false where a sheet's backdrop covers the page.
    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("home_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() / 2)) : std::nullopt);
    }

    QStringList warnings;
};

TEST_P(HomeShellGallery, PagesSheetScannerAndShareScreen)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    // Right to left, the rail and the notification list stand at the right.
    if (GetParam().arabic)
        scope->app->texts().setLanguage(QStringLiteral("ar"), true);
    ASSERT_TRUE(waitForItem(tablet() ? QStringLiteral("homeRail") : QStringLiteral("homeBar")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *badge = shownItem(pageItem(3) + QStringLiteral("Badge"));
        return badge && badge->property("text").toString() == QLatin1String("3") && shownItem(QStringLiteral("issueListView"));
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("home_page"));

    tap(pageItem(1));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchPage")));
    ASSERT_NO_FATAL_FAILURE(shoot("search_page"));
    tap(pageItem(4));
    ASSERT_TRUE(waitForItem(QStringLiteral("settingsPage")));
    ASSERT_NO_FATAL_FAILURE(shoot("settings_page"));
    tap(pageItem(3));
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationRow_today_0")));
    // A title stands in its bar, away from the window's top.
    const auto titleTop = [&](const char *name) { return shownItem(QLatin1String(name))->mapToScene(QPointF(0, 0)).y(); };
    EXPECT_GE(titleTop("notificationsTitle"), 12);
    ASSERT_NO_FATAL_FAILURE(shoot("notifications"));

    // Home, tapped on the Home page, opens the sheet, which lists the account's recent items:
    // an issue with its type's picture, a request with the sheet's headset, a board, and an
    // item of no known kind with the sheet's square.
    const qint64 userId = scope->app->session.currentUser->userId.value_or(-1);
    const auto recent = [&](const char *type, const char *name, QString iconUrl, qint64 at) {
        RecentlyViewed item;
        item.itemType = QLatin1String(type);
        item.itemName = QLatin1String(name);
        item.itemURL = site.baseUrl().toString() + QStringLiteral("/recent/") + QLatin1String(name);
        item.itemIconURL = iconUrl;
        item.userID = userId;
        item.currentClickTimesStamp = at;
        return testing_support::await(scope->app->appDatabase().insertRecentItems(item));
    };
    ASSERT_TRUE(recent("issue", "TRL-2 Fix the board", site.baseUrl().toString() + QStringLiteral("/images/task.svg"), 4));
    ASSERT_TRUE(recent("support", "Printer request", {}, 3));
    ASSERT_TRUE(recent("board", "Team board", {}, 2));
    ASSERT_TRUE(recent("note", "Loose note", {}, 1));
    tap(pageItem(0));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
    tap(pageItem(0));
    ASSERT_TRUE(waitForItem(QStringLiteral("scanQrRow")));
    ASSERT_TRUE(waitForItem(QStringLiteral("recentIssue1")));
    ASSERT_TRUE(waitForItem(QStringLiteral("recentItem1")));
    ASSERT_NO_FATAL_FAILURE(shoot("home_sheet", false));
    // Its handle pulls it up to the whole height.
    QQuickItem *panel = shownItem(QStringLiteral("homeSheetPanel"));
    ASSERT_TRUE(panel);
    const qreal available = shownItem(QStringLiteral("homeSheet"))->height();
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("homeSheetHandle"), -int(0.35 * available)));
    ASSERT_TRUE(waitUntil([&] { return qAbs(panel->height() - available) < 1; })) << panel->height();
    ASSERT_NO_FATAL_FAILURE(shoot("home_sheet_full", false));

    ASSERT_TRUE(QMetaObject::invokeMethod(shownItem(QStringLiteral("scanQrRow")), "clicked"));
    ASSERT_TRUE(waitForItem(QStringLiteral("qrScannerScreen")));
    ASSERT_NO_FATAL_FAILURE(shoot("qr_scanner", false));
    scope->app->navigator().popToRoot();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1; }));

    QTemporaryDir dir;
    QStringList files;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("first.png"))));
    files << dir.filePath(QStringLiteral("first.png"));
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("content");
    files << notes.fileName();
    ASSERT_TRUE(LocalSocketSharedItems::handOver(shareSocket, files));
    ASSERT_TRUE(waitForItem(QStringLiteral("shareScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTitle")));
    EXPECT_GE(titleTop("shareTitle"), 12);
    ASSERT_NO_FATAL_FAILURE(shoot("share_screen"));
}

INSTANTIATE_TEST_SUITE_P(Modes, HomeShellGallery,
                         testing::Values(ShellMode{"phone_light", false, {375, 812}},
                                         ShellMode{"phone_dark", true, {375, 812}},
                                         ShellMode{"tablet_light", false, {820, 1180}},
                                         ShellMode{"tablet_dark", true, {820, 1180}},
                                         ShellMode{"desktop_light", false, {1280, 800}},
                                         ShellMode{"desktop_dark", true, {1280, 800}},
                                         ShellMode{"tablet_arabic_dark", true, {820, 1180}, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
