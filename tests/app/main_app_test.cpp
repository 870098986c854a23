/*
 * Runs the root view against a navigator, an app bloc and a language bloc, and checks which
 * screens, update checks, focus changes and theme values follow. Each test gets its view from
 * start(), or from rootView() when it needs a bloc and a stack of its own. The first screen is on
 * the stack as soon as initState() returns, while later ones come through the event loop, so the
 * tests wait for those by name. The view is a local of the test and is handed the fixture's blocs
 * and navigator, so it is gone before TearDown() resets them.
 */
#include "app/app_bloc.h"
#include "app/app_components.h"
#include "app/app_screens.h"
#include "app/device_flags.h"
#include "app/main_app.h"
#include "core/navigation/navigator.h"
#include "app/shake/shake_detector.h"
#include "app/shake/shake_feedback_flow.h"
#include "screens/login/common/login_common_functions.h"
#include "config_manager/config_manager.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "app/localization/app_texts.h"
#include "core_widgets/attachments/image_editor_texts.h"
#include "theme_manager/theme_manager.h"

#include "app_state_fixture.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

class MainAppTest : public AppStateFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the language bloc below is built from its services.
        AppStateFixture::SetUp();
        bloc = makeBloc();
        // The leading :: names the global template, as opposed to the makeBloc() without arguments
        // used above.
        languageBloc = ::makeBloc<LanguageBloc>(languageServices(*services, editorTexts));
    }

    void TearDown() override
    {
        // The reverse of SetUp(): the blocs go while the base fixture, whose services the language
        // bloc was built from, is still up.
        languageBloc.reset();
        bloc.reset();
        AppStateFixture::TearDown();
    }

    // Puts the brand's configuration into the session. The flavor name given to start() or
    // rootView() is a separate value, so a test for another brand sets both, and calls this before
    // it builds the view.
    void useBrand(FlavorType::Value flavor)
    {
        ConfigManager manager;
        manager.setFlavor(flavor);
        session().brandConfig = manager.getConfig();
    }

    // Builds a view without starting it. The bloc and the stack are parameters so that one test
    // can run a second view beside the fixture's own, while services, session and language bloc
    // are shared. The callback captures the fixture, so the view must not outlive it.
    std::unique_ptr<MainApp> rootView(const QString &flavor, AppBloc &appBloc, Navigator &stack)
    {
        registerAppScreens(stack, session());
        return std::make_unique<MainApp>(FlavorConfig{flavor}, QStringLiteral("en"), *services, appBloc, *languageBloc,
                                         stack, [this] { ++updateChecks; });
    }

    /// A root view for the brand, started; answers it after the first state.
    std::unique_ptr<MainApp> start(const QString &flavor = QStringLiteral("trelliq"))
    {
        auto app = rootView(flavor, *bloc, navigator);
        app->initState();
        return app;
    }

    // Turns the event loop until the named screen is on top, and answers false when the wait runs
    // out. It looks at the fixture's navigator, so a view on another stack needs its own wait.
    bool reaches(const QString &screen)
    {
        return waitUntil([&] { return navigator.currentName() == screen; });
    }

    Navigator navigator{nullptr};
    BlocPtr<AppBloc> bloc;
    // Declared before the language bloc that is built with it, so it is also destroyed after it.
    ImageEditorTexts editorTexts{nullptr};
    BlocPtr<LanguageBloc> languageBloc;
    // How often a view has asked for the update check. The views of one test share the count.
    int updateChecks = 0;
};

TEST_F(MainAppTest, AFreshInstallOfTheMainBrandStartsOnTheSplashThenTheWelcomePages)
{
    auto app = start();
    // Read before any wait: initState() alone has to put up the splash.
    EXPECT_EQ(navigator.currentName(), QStringLiteral("splash"));
    ASSERT_TRUE(reaches(QStringLiteral("welcome")));
    // Reaching the welcome pages means this is the first run, in which a start asks for no update
    // check.
    EXPECT_EQ(updateChecks, 0);

    // Resuming during the first run checks nothing.
    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    EXPECT_EQ(updateChecks, 0);
}

TEST_F(MainAppTest, OtherBrandsStartAtTheUrlScreenAndMervaneShowsNothingMeanwhile)
{
    useBrand(FlavorType::desktop);
    {
        // The inner scope ends this view before the session gets the next brand's configuration.
        auto app = start(QStringLiteral("desktop"));
        EXPECT_EQ(navigator.currentName(), QStringLiteral("splash"));
        ASSERT_TRUE(reaches(QStringLiteral("url")));
        // The default is true, so a missing argument fails here as well: the start has to pass an
        // explicit false.
        EXPECT_FALSE(navigator.entries().last().arguments.value(QStringLiteral("showBackButton"), true).toBool());
    }
    useBrand(FlavorType::mervane);
    // A fresh stack and bloc, so the url screen left by the first view cannot satisfy the checks
    // below. Both are declared before the view that uses them and so outlive it.
    Navigator other{nullptr};
    const auto otherBloc = makeBloc();
    const auto app = rootView(QStringLiteral("mervane"), *otherBloc, other);
    app->initState();
    // In the same moment the desktop brand above has its splash up.
    EXPECT_EQ(other.currentName(), QStringLiteral("empty"));
    EXPECT_TRUE(waitUntil([&] { return other.currentName() == QStringLiteral("url"); }));
}

TEST_F(MainAppTest, TheUpdateCheckRunsOnceAStartOutsideTheFirstRun)
{
    // Despite its name this call ends the first run: after it a start leads to the url screen,
    // without it to the welcome pages.
    testing_support::await(preferences().setIsFirstTime());
    auto app = start();
    ASSERT_TRUE(reaches(QStringLiteral("url")));
    EXPECT_EQ(updateChecks, 1);

    // Neither a resume (a desktop window's every focus) nor a new root state asks again.
    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    // Inactive, hidden and active again is the way of a window that is left and returned to.
    app->didChangeAppLifecycleState(Qt::ApplicationInactive);
    app->didChangeAppLifecycleState(Qt::ApplicationHidden);
    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    // The login gives the bloc a new state, the other event that could ask for a second check.
    ASSERT_EQ(next(*bloc, loginOf(QStringLiteral("ann"), QStringLiteral("Basic a"))), AppStateKind::LoggedIn);
    EXPECT_EQ(updateChecks, 1);
}

TEST_F(MainAppTest, AResumeOutsideTheFirstRunIsTheStartsUpdateCheckWhenItComesFirst)
{
    testing_support::await(preferences().setIsFirstTime());
    auto app = start();
    // No wait has run since start(), so this resume arrives while the splash is still the current
    // state.
    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    EXPECT_EQ(updateChecks, 1) << "the splash state is outside the first run";
    ASSERT_TRUE(reaches(QStringLiteral("url")));
    // The change to the url screen would have asked by itself, as in the test before. The count
    // staying at 1 shows that both triggers share one check for each start.
    EXPECT_EQ(updateChecks, 1);
}

TEST_F(MainAppTest, ALoginEndsInTheGreetingWhicheverComesFirstTheStateOrTheLoginsEnd)
{
    testing_support::await(preferences().setIsFirstTime());
    auto app = start();
    ASSERT_TRUE(reaches(QStringLiteral("url")));
    // The stack is now url, credentials: the root view's own screen with the password screen over
    // it.
    navigator.push(QStringLiteral("credentials"));

    // The stored login changes the root view under the password screen.
    ASSERT_EQ(next(*bloc, loginOf(QStringLiteral("ann"), QStringLiteral("Basic a"))), AppStateKind::LoggedIn);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("credentials"));
    // The root went from url to home in place. Had the whole stack been reset, the password screen
    // would have vanished in the middle of the login.
    EXPECT_EQ(navigator.entries().first().name, QStringLiteral("home"));

    // The end of the login replaces the whole stack, so the home shell put there a moment ago goes
    // too and the greeting becomes the root.
    LoginCommonFunctions::handleMainNavigation(navigator, {QStringLiteral("Ann"), false, false});
    // A later state (another account this time) leaves the greeting alone.
    ASSERT_EQ(next(*bloc, loginOf(QStringLiteral("bob"), QStringLiteral("Basic b"))), AppStateKind::LoggedIn);
    // Depth 1 matters as much as the name: a home shell slipped in under the greeting would give
    // 2.
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("greeting"));
}

TEST_F(MainAppTest, AnotherAccountChangesTheRootViewUnderTheScreensAboveIt)
{
    testing_support::await(preferences().setIsFirstTime());
    auto app = start();
    ASSERT_TRUE(reaches(QStringLiteral("url")));
    ASSERT_EQ(next(*bloc, loginOf(QStringLiteral("ann"), QStringLiteral("Basic a"))), AppStateKind::LoggedIn);
    ASSERT_TRUE(reaches(QStringLiteral("home")));
    // Both accounts have a root named home, so the entry's id is what tells the old shell from the
    // new one.
    const quint64 firstHome = navigator.entries().first().id;
    navigator.push(QStringLiteral("accountList"));

    ASSERT_EQ(next(*bloc, loginOf(QStringLiteral("bob"), QStringLiteral("Basic b"))), AppStateKind::LoggedIn);
    // Two entries mean the new shell took the old one's place and was not pushed on top.
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("accountList"));
    EXPECT_NE(navigator.entries().first().id, firstHome) << "the home shell of the new account";
}

TEST_F(MainAppTest, TheLargeLayoutFollowsTheWindow)
{
    auto app = start();
    QQuickWindow window;
    // The numbers sit on the limit. With a width of 1000, a height of 600 is not large and 601 is.
    // The 375 by 815 window is not large although its height is over 600, so the shorter side
    // decides.
    window.resize(1000, 600);
    // Attached after the first resize, so the size the window already has must be taken over. The
    // later resizes come with no further call.
    app->attachWindow(&window);
    EXPECT_FALSE(services->deviceFlags().isDesktopOrTablet());
    window.resize(1000, 601);
    EXPECT_TRUE(services->deviceFlags().isDesktopOrTablet());
    window.resize(375, 815);
    EXPECT_FALSE(services->deviceFlags().isDesktopOrTablet());
}

TEST_F(MainAppTest, AShakeOpensTheFeedbackPageWithAScreenshotAndAFailureKeepsItWorking)
{
    auto app = start();
    ASSERT_TRUE(reaches(QStringLiteral("welcome")));
    const auto shake = [&] {
        // Two strong samples 510 ms apart by the app's clock are a series.
        for (int i = 0; i < 2; ++i) {
            // 40 m/s² is about 4.1 g, well above the 2.7 g a sample has to exceed. The clock moves
            // on after each sample, so it ends 510 ms past the second one.
            app->shakeDetector().addSample(40, 0, 0);
            clock->setNowMs(clock->nowMs() + 510);
        }
    };

    // Without a window there is no screenshot: nothing opens, and nothing sticks.
    shake();
    // Nothing changes on the screen in this case, so the count of ended flows is the sign that the
    // attempt is over.
    ASSERT_TRUE(waitUntil([&] { return app->feedbackFlow().endedFlows() == 1; }));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("welcome"));
    // An open flag left behind would make the flow ignore the next shake.
    EXPECT_FALSE(app->feedbackFlow().isFeedbackOpen());

    QQuickWindow window;
    window.resize(375, 815);
    window.show();
    // The screenshot is taken from this window, so it has to be on the screen before the shake.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    app->attachWindow(&window);
    // One sample is enough here. The lambda left the clock 510 ms past its last sample, which is
    // within the 3 s of a series, so this one counts on and reports at once.
    app->shakeDetector().addSample(40, 0, 0);
    ASSERT_TRUE(reaches(QStringLiteral("shakeFeedback")));
    const QString screenshot = navigator.entries().last().arguments.value(QStringLiteral("screenshotPath")).toString();
    EXPECT_TRUE(screenshot.contains(QStringLiteral("/screenshot_file"))) << screenshot.toStdString();
    EXPECT_TRUE(QFile::exists(screenshot));
    EXPECT_TRUE(app->feedbackFlow().isFeedbackOpen());

    navigator.pop();
    // The flow hears of the closed page through the event loop. Without this wait the next start
    // could still find the page open and do nothing.
    EXPECT_TRUE(waitUntil([&] { return !app->feedbackFlow().isFeedbackOpen(); }));

    // What the settings row starts where nothing shakes: the same flow, from the same screenshot.
    EXPECT_FALSE(app->canShake()) << "the test machine has no accelerometer";
    // Goes straight to the flow, past the detector, so no samples or clock steps are needed.
    app->onPhoneShake();
    ASSERT_TRUE(reaches(QStringLiteral("shakeFeedback")));
    navigator.pop();
    EXPECT_TRUE(waitUntil([&] { return !app->feedbackFlow().isFeedbackOpen(); }));
}

TEST_F(MainAppTest, ATapOutsideTheFocusedTextFieldClosesTheKeyboard)
{
    auto app = start();
    // Declared before the component and the window made from it, so the engine is destroyed last
    // of the three.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import QtQuick.Controls
Window {
    width: 375; height: 815; visible: true
    TextField { objectName: "first"; x: 10; y: 10; width: 200 }
    TextField { objectName: "second"; x: 10; y: 100; width: 200 }
})",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    // Null both when the QML did not load and when its root is not a window. The assertion then
    // prints the component's errors.
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    // Focus and mouse events need a window that is really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    app->attachWindow(window);
    auto *first = window->findChild<QQuickItem *>(QStringLiteral("first"));
    auto *second = window->findChild<QQuickItem *>(QStringLiteral("second"));
    ASSERT_TRUE(first && second);

    first->forceActiveFocus();
    ASSERT_TRUE(first->hasActiveFocus());
    // A tap on another field moves the focus there as usual.
    QTest::mouseClick(window, Qt::LeftButton, {}, second->mapToScene(QPointF(20, 10)).toPoint());
    EXPECT_TRUE(second->hasActiveFocus());
    // A tap outside every field closes the keyboard.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 600));
    EXPECT_FALSE(second->hasActiveFocus());
    // Checked as well, so that focus falling back to the first field does not pass for a closed
    // keyboard.
    EXPECT_FALSE(first->hasActiveFocus());
}

// The dismisser asks Qt for the focused item's type before touching it: a text area (a
// text edit of its own type) closes like a field, while an item of any other type (as the
// web engine's page view, whose type this build cannot see) keeps its focus.
TEST_F(MainAppTest, OnlyTextItemsLoseTheFocusToATapOutside)
{
    auto app = start();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import QtQuick.Controls
Window {
    width: 375; height: 815; visible: true
    TextArea { objectName: "area"; x: 10; y: 10; width: 200; height: 80 }
    Item { objectName: "plain"; x: 10; y: 200; width: 50; height: 50; activeFocusOnTab: true }
})",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    app->attachWindow(window);
    auto *area = window->findChild<QQuickItem *>(QStringLiteral("area"));
    auto *plain = window->findChild<QQuickItem *>(QStringLiteral("plain"));
    ASSERT_TRUE(area && plain);

    area->forceActiveFocus();
    // Without this the check after the tap would also pass for an area that never had the focus.
    ASSERT_TRUE(area->hasActiveFocus());
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 600));
    EXPECT_FALSE(area->hasActiveFocus());

    plain->forceActiveFocus();
    ASSERT_TRUE(plain->hasActiveFocus());
    // The same point as for the text area, outside this item too, so the type of the focused item
    // is the one difference between the two halves.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 600));
    EXPECT_TRUE(plain->hasActiveFocus());
}

// After a tap outside has closed the keyboard, the next tap reaches what it is on, whatever
// takes it: a button, a tap handler or a mouse area, in a flickable page or not.
TEST_F(MainAppTest, TheFirstTapAfterATextFieldLostItsFocusReachesItsControl)
{
    auto app = start();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import QtQuick.Controls
Window {
    width: 375; height: 815; visible: true
    property int buttonTaps: 0
    property int handlerTaps: 0
    property int areaTaps: 0
    Flickable {
        anchors.fill: parent
        contentHeight: 1200
        Column {
            width: parent.width
            spacing: 20
            TextArea { objectName: "area"; width: 300; height: 60 }
            TextField { objectName: "field"; width: 300 }
            Button { objectName: "button"; text: "Tap"; onClicked: buttonTaps++ }
            Rectangle {
                objectName: "handler"; width: 200; height: 50; color: "grey"
                TapHandler { onTapped: handlerTaps++ }
            }
            Rectangle {
                objectName: "mouse"; width: 200; height: 50; color: "grey"
                MouseArea { anchors.fill: parent; onClicked: areaTaps++ }
            }
        }
    }
})",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    app->attachWindow(window);
    // Works out the point at each call, from the layout as it is then. The name has to be one from
    // the QML above, since the item is used without a null check.
    const auto centre = [&](const char *name) {
        auto *item = window->findChild<QQuickItem *>(QString::fromLatin1(name));
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    // Both kinds of text item against all three ways to take a tap, as their event handling
    // differs. The last column names the window property that counts the control's taps.
    const struct
    {
        const char *text;
        const char *control;
        const char *count;
    } cases[] = {
        {"area", "button", "buttonTaps"},  {"area", "handler", "handlerTaps"},  {"area", "mouse", "areaTaps"},
        {"field", "button", "buttonTaps"}, {"field", "handler", "handlerTaps"}, {"field", "mouse", "areaTaps"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.text) + " then " + row.control);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(row.text));
        // The key goes to the field just tapped, so each row leaves a field that is in use.
        QTest::keyClick(window, Qt::Key_A);
        // The first tap outside closes the keyboard; it and the next one both count.
        const int before = window->property(row.count).toInt();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(row.control));
        // The first tap's events are handled before the second: no time needs to pass.
        QCoreApplication::processEvents();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(row.control));
        // If either tap were spent on closing the keyboard, the count would rise by 1.
        EXPECT_EQ(window->property(row.count).toInt(), before + 2);
    }
}

TEST_F(MainAppTest, TheCommonThemeFollowsTheLanguageDirectionAndTheWindowSize)
{
    ThemeManager &common = services->themeManager();
    // This sets the brand of the common theme directly. The view below still starts under the
    // default flavor name.
    common.configure(FlavorType::brisel, ThemeType::LightMode);
    auto app = start();
    QQuickWindow window;
    // Twice the design width, and more than twice its height: factor 2.
    window.resize(750, 1700);
    // The design size is 375 by 815. The width gives 750 / 375 = 2 and the height 1700 / 815,
    // about 2.09. The smaller factor wins, so the title of 22 becomes 44.
    app->attachWindow(&window);
    ThemeData data = common.getThemeData(ThemeType::LightMode);
    EXPECT_DOUBLE_EQ(data.textTheme.titleLarge.size, 44);
    EXPECT_EQ(data.textTheme.titleLarge.family, QStringLiteral("Montserrat"));

    services->texts().setLanguage(QStringLiteral("ar"), true);
    // The data is a value taken at one moment, so it is fetched again after each change.
    data = common.getThemeData(ThemeType::LightMode);
    EXPECT_EQ(data.textTheme.titleLarge.family, QStringLiteral("SFArabicRegular"));
    services->texts().setLanguage(QStringLiteral("en"), false);
    // Language and size both go back before the next read, which has to show 22 and the first
    // family again, with nothing left over from the earlier factor.
    window.resize(375, 815);
    data = common.getThemeData(ThemeType::LightMode);
    EXPECT_DOUBLE_EQ(data.textTheme.titleLarge.size, 22);
    EXPECT_EQ(data.textTheme.titleLarge.family, QStringLiteral("Montserrat"));
}

} // namespace
