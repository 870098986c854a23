/*
 * Drives the short settings sheet in a real QML window, from opening it to checking what its rows
 * did. A small wrapper builds the app scope, attaches it to an engine and loads the root view.
 * Tests then show the window, open the sheet, find items by object name, click at their centres
 * and wait for the state to follow. Results are read from the navigator, the theme and the
 * key-value store. The layout check repeats over three window sizes in both themes, and the other
 * tests cover the ways in and single rows.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "app_util/common_functions.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/await.h"
#include "support/warning_log.h"
#include "qml/shot_checks.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// The short settings sheet in the app's root view: opened from the login
// screens' app bars, laid out in the theme's colours at phone and tablet
// sizes, and worked through its toggle and switch. With
// TRELLIQ_SCREENSHOTS=DIR each gallery picture is saved as
// DIR/settings_sheet_<mode>.png.
namespace {

using testing_support::await;
using testing_support::waitUntil;

// Row names as they follow the "settingsRow:" prefix, from top to bottom. The gallery walks this
// list and wants each row lower than the one before, so the order here is part of the check.
const QStringList kMainBrandRows{QStringLiteral("shakeToSendFeedback"), QStringLiteral("darkMode"),
                                 QStringLiteral("contactSupportViaEmail"), QStringLiteral("changeLanguage"),
                                 QStringLiteral("getYourOwnBrandedMobileApplication"), QStringLiteral("about")};

// Mouse events for a window take scene coordinates, so the item's local middle is mapped first. An
// item of 51 by 31 at (100, 200) has its middle at (125.5, 215.5), which rounds to (126, 216). An
// item without a size yet would give its corner.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The app's root view over a fresh scope of the main brand, showing `screen`.
class SettingsSheetView
{
public:
    // The brand key, the first screen and the engine's scope are in place before Main.qml loads,
    // so its first evaluation already sees them.
    explicit SettingsSheetView(const QString &screen, const QVariantMap &arguments = {})
    {
        scope.app->session.brandConfig->brandKey = QStringLiteral("trelliq");
        scope.app->navigator().reset(screen, arguments);
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
    }

    ~SettingsSheetView()
    {
        // The sheet's rows end their work while the scope is still there.
        scope.app->navigator().reset(QStringLiteral("empty"));
        view.reset();
    }

    // Searches from the window's content item, so both the sheet and the screen beneath are
    // covered. Callers look an item up again while they wait, and treat null as not there yet.
    QQuickItem *item(const QString &name) const { return findItem(view->window()->contentItem(), name); }

    // Only the top entry counts: a sheet with another screen over it reads as not shown. The empty
    // check comes first because last() needs an entry.
    bool sheetShown() const
    {
        const QList<ScreenEntry> &entries = scope.app->navigator().entries();
        return !entries.isEmpty() && entries.last().name == CommonFunctions::simpleSettingsSheet;
    }

    /// Opens the sheet from code and waits until its last row is laid out.
    bool openSheet()
    {
        // The task is held rather than awaited, so the test goes on while the sheet is open.
        closed.emplace(CommonFunctions::showSimpleSettingsBottomsheet(scope.app->navigator()));
        return rowsLaidOut();
    }

    /// The column places its rows and the sheet grows to them when the
    /// window is next polished: done once the last row is below the first
    /// and the sheet stands on the window's bottom edge with it inside.
    bool rowsLaidOut() const
    {
        // Each poll looks the items up afresh, since they may not exist on the first one. In a
        // window 812 high the sheet's lower edge must lie between 811 and 813, with the last row
        // ending at or above it. The result is false when the wait runs out.
        return waitUntil([this] {
            QQuickItem *first = item(QStringLiteral("settingsRow:shakeToSendFeedback"));
            QQuickItem *last = item(QStringLiteral("settingsRow:about"));
            QQuickItem *panel = item(QStringLiteral("sheet"));
            if (!first || !last || !panel || !last->isVisible())
                return false;
            const qreal bottom = panel->mapToScene(QPointF(0, panel->height())).y();
            const qreal lastBottom = last->mapToScene(QPointF(0, last->height())).y();
            return last->mapToScene(QPointF(0, 0)).y() > first->mapToScene(QPointF(0, 0)).y()
                   && qAbs(bottom - view->window()->height()) < 1 && lastBottom <= bottom;
        });
    }

    // Members are destroyed from the bottom up, so this order makes the view go before its engine
    // and the engine before the scope attached to it.
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    // Optional because the constructor's body has to prepare the scope before the view can load.
    std::optional<LoadedView> view;
    std::optional<QCoro::Task<>> closed;
};

// One gallery run. The name ends up in both the test's name and the picture's file name, so it
// must be unique and keep to letters, digits and underscores.
struct SheetMode
{
    const char *name;
    bool dark;
    QSize size;
};

// Collecting starts before the test body builds the view, so warnings from loading the QML count
// too. TearDown also runs after a failed ASSERT, which keeps collecting from leaking into the next
// test.
class SettingsSheetGallery : public testing::TestWithParam<SheetMode>
{
protected:
    void SetUp() override { testing_support::collectWarnings(); }
    void TearDown() override { testing_support::stopCollectingWarnings(); }
};

TEST_P(SettingsSheetGallery, TheSheetShowsItsRowsInTheThemeAtTheBottom)
{
    const SheetMode &mode = GetParam();
    SettingsSheetView sheet(QStringLiteral("url"));
    // The theme is settled before the window is shown, so the frames drawn later are already in
    // the wanted colours.
    sheet.scope.theme().setDark(mode.dark);
    ASSERT_TRUE(waitUntil([&] { return sheet.scope.theme().dark() == mode.dark; }));
    ASSERT_TRUE(sheet.view->error().isEmpty()) << sheet.view->error().toStdString();
    sheet.view->window()->resize(mode.size);
    // The navigator gets the size by a call of its own beside the window's resize, and both come
    // before the sheet opens, so they agree when it is presented.
    sheet.scope.app->navigator().setWindowSize(mode.size);
    // Attached before the window shows, so that the very first frame is counted.
    QSignalSpy frames(sheet.view->window(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(sheet.view->show());
    ASSERT_TRUE(sheet.openSheet());
    // A bottom sheet on every window size, without a title row.
    EXPECT_EQ(sheet.scope.app->navigator().entries().last().presentation, ScreenPresentation::Sheet);
    QQuickItem *panel = sheet.item(QStringLiteral("sheet"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(sheet.item(QStringLiteral("titleRow"))->isVisible());
    EXPECT_TRUE(sheet.item(QStringLiteral("dragHandle"))->isVisible());

    // Sheet and rows sit at different depths of the item tree. Mapping both to the scene lets
    // their edges be compared directly.
    const auto boxOf = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const QRectF sheetBox = boxOf(panel);
    EXPECT_NEAR(sheetBox.bottom(), mode.size.height(), 1.0);
    // Starts above any visible position, so a first row at 0 would still pass the "lower than the
    // last" check.
    qreal lastTop = -1;
    for (const QString &name : kMainBrandRows) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem *row = sheet.item(QStringLiteral("settingsRow:") + name);
        ASSERT_TRUE(row);
        // For a sheet reaching from 0 to 375, a row has to span 16 to 359, each edge within 1.
        const QRectF box = boxOf(row);
        // 16 in from either side of the sheet, in order, inside it.
        EXPECT_NEAR(box.left(), sheetBox.left() + 16, 1.0);
        EXPECT_NEAR(box.right(), sheetBox.right() - 16, 1.0);
        EXPECT_GT(box.top(), lastTop);
        EXPECT_LE(box.bottom(), sheetBox.bottom() + 0.5);
        lastTop = box.top();
    }
    // At least one frame must have reached the window before the warnings are read, so those
    // raised while drawing are included.
    ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
    EXPECT_TRUE(testing_support::warnings().isEmpty())
        << testing_support::warnings().join(QLatin1Char('\n')).toStdString();

    // The sheet's own background, at its bottom left corner, follows the theme.
    const QString file = QStringLiteral("settings_sheet_") + QLatin1String(mode.name) + QStringLiteral(".png");
    // In a window 812 high the sampled point is (4, 808). With the rows starting 16 in from the
    // sheet's side, none of them covers it when the sheet begins at the window's left edge.
    testing_support::checkShot(*sheet.view->window(), file, mode.dark, {},
                               QPoint(4, sheet.view->window()->height() - 4));
}

// Each size appears once light and once dark. The last argument makes a run's name end in, for
// example, phone_dark instead of a number.
INSTANTIATE_TEST_SUITE_P(Modes, SettingsSheetGallery,
                         testing::Values(SheetMode{"phone_light", false, {375, 812}},
                                         SheetMode{"phone_dark", true, {375, 812}},
                                         SheetMode{"tablet_light", false, {820, 1180}},
                                         SheetMode{"tablet_dark", true, {820, 1180}},
                                         SheetMode{"desktop_light", false, {1280, 800}},
                                         SheetMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

struct LoginScreenCase
{
    const char *screen;
    QVariantMap arguments;
};

// Each case builds its own view, so a sheet opened for one login screen cannot satisfy the wait of
// the next.
TEST(SettingsSheetOpening, TheSettingsIconOfEachLoginScreenOpensTheSheet)
{
    const LoginScreenCase cases[] = {
        {"url", {}},
        {"credentials", {{QStringLiteral("siteUrl"), QStringLiteral("https://jira.example.com")}}},
        {"generateToken", {{QStringLiteral("siteUrl"), QStringLiteral("https://team.atlassian.net")}}},
    };
    for (const LoginScreenCase &login : cases) {
        SCOPED_TRACE(login.screen);
        SettingsSheetView sheet(QString::fromLatin1(login.screen), login.arguments);
        ASSERT_TRUE(sheet.view->show());
        // Declared outside the wait so the found button can be used afterwards. The width is part
        // of the condition because the click needs a laid-out item to find its centre.
        QQuickItem *button = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            button = sheet.item(QStringLiteral("settingsButton"));
            return button && button->isVisible() && button->width() > 0;
        }));
        // On the right of the app bar, the gear 30 wide.
        EXPECT_GT(button->mapToScene(QPointF(0, 0)).x(), sheet.view->window()->width() / 2.0);
        EXPECT_EQ(button->property("contentItem").value<QQuickItem *>()->implicitWidth(), 30);
        QTest::mouseClick(sheet.view->window(), Qt::LeftButton, {}, centreOf(button));
        ASSERT_TRUE(waitUntil([&] { return sheet.sheetShown(); }));
        const ScreenEntry &entry = sheet.scope.app->navigator().entries().last();
        EXPECT_EQ(entry.presentation, ScreenPresentation::Sheet);
        // Both options must be set explicitly: a missing key gives an invalid QVariant, which does
        // not equal QVariant(false).
        EXPECT_EQ(entry.frame.value(QStringLiteral("showTitleBar")), QVariant(false));
        EXPECT_EQ(entry.frame.value(QStringLiteral("showDragHandle")), QVariant(true));
        EXPECT_TRUE(sheet.rowsLaidOut());
    }
}

TEST(SettingsSheetWork, TheDarkModeToggleStoresTheChosenMode)
{
    SettingsSheetView sheet(QStringLiteral("url"));
    ASSERT_TRUE(sheet.view->show());
    ASSERT_TRUE(sheet.openSheet());
    ASSERT_FALSE(sheet.scope.theme().dark());
    QQuickItem *toggle = sheet.item(QStringLiteral("themeToggle"));
    ASSERT_TRUE(toggle);
    QTest::mouseClick(sheet.view->window(), Qt::LeftButton, {}, centreOf(toggle));
    ASSERT_TRUE(waitUntil([&] { return sheet.scope.theme().dark(); }));
    // Read without a wait, so the choice has to be in the store by the time the theme reports
    // dark.
    EXPECT_EQ(sheet.scope.app->keyValueStore()->value(QStringLiteral("themeMode")), QVariant(QStringLiteral("dark")));
    EXPECT_TRUE(toggle->property("dark").toBool());
    // The sheet stays open.
    EXPECT_TRUE(sheet.sheetShown());

    // Back to light, as the toggle reports it (a second click this soon would
    // be a double click).
    QMetaObject::invokeMethod(toggle, "themeChosen", Q_ARG(bool, false));
    ASSERT_TRUE(waitUntil([&] { return !sheet.scope.theme().dark(); }));
    EXPECT_EQ(sheet.scope.app->keyValueStore()->value(QStringLiteral("themeMode")), QVariant(QStringLiteral("light")));
}

TEST(SettingsSheetWork, TheShakeSwitchShowsOnAndStoresATurnOffForTheAccount)
{
    SettingsSheetView sheet(QStringLiteral("url"));
    User user;
    user.baseUrl = QStringLiteral("https://jira.example.com");
    user.username = QStringLiteral("demo");
    sheet.scope.app->session.currentUser = user;
    ASSERT_TRUE(sheet.view->show());
    ASSERT_TRUE(sheet.openSheet());
    QQuickItem *toggle = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        toggle = sheet.item(QStringLiteral("shakeSwitch"));
        return toggle && toggle->isVisible() && toggle->width() > 0;
    }));
    // Nothing was stored for this account, so the switch shows the flag's default, which is on.
    EXPECT_TRUE(toggle->property("checked").toBool());
    QTest::mouseClick(sheet.view->window(), Qt::LeftButton, {}, centreOf(toggle));
    ASSERT_TRUE(waitUntil([&] { return !toggle->property("checked").toBool(); }));
    EXPECT_EQ(await(sheet.scope.app->preferences().getShakeToSendFeedback()), false);
    // Reading the raw store as well pins the key: base URL, user name and flag name joined by
    // underscores. A changed format would pass the getter's check above but lose choices already
    // stored on devices.
    EXPECT_EQ(sheet.scope.app->keyValueStore()->value(QStringLiteral("https://jira.example.com_demo_shakeToSendFeedback")),
              QVariant(false));
}

TEST(SettingsSheetWork, WithoutAnAccountTheShakeRowShowsItsSwitch)
{
    SettingsSheetView sheet(QStringLiteral("url"));
    ASSERT_TRUE(sheet.view->show());
    ASSERT_TRUE(sheet.openSheet());
    QQuickItem *row = sheet.item(QStringLiteral("settingsRow:shakeToSendFeedback"));
    ASSERT_TRUE(row);
    // The row shows a busy item until its flag has been read, so the switch and chevron are judged
    // only after that. The searches start at the row because other rows may have a chevron of
    // their own.
    ASSERT_TRUE(waitUntil([&] { return !findItem(row, QStringLiteral("settingsRowBusy"))->isVisible(); }));
    // Signed out, the flag is read and written under the store's signed-out prefix.
    EXPECT_TRUE(findItem(row, QStringLiteral("shakeSwitch"))->isVisible());
    EXPECT_FALSE(findItem(row, QStringLiteral("chevron"))->isVisible());
}

TEST(SettingsSheetWork, TheLanguageRowPushesTheLanguagesScreen)
{
    SettingsSheetView sheet(QStringLiteral("url"));
    ASSERT_TRUE(sheet.view->show());
    ASSERT_TRUE(sheet.openSheet());
    Navigator &navigator = sheet.scope.app->navigator();
    // Shown as an empty page until its view is registered.
    navigator.registerScreen(QStringLiteral("languages"), QUrl(QStringLiteral("qrc:/Trelliq/App/qml/EmptyScreen.qml")));
    QTest::mouseClick(sheet.view->window(), Qt::LeftButton, {},
                      centreOf(sheet.item(QStringLiteral("settingsRow:changeLanguage"))));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == QLatin1String("languages"); }));
    // The whole map is compared, so an additional argument fails here just as a wrong isTablet
    // does.
    EXPECT_EQ(navigator.entries().last().arguments, (QVariantMap{{QStringLiteral("isTablet"), false}}));
}

} // namespace
