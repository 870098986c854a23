#include "app/app_bloc.h"
#include "app/app_screens.h"
#include "app/device_flags.h"
#include "app/main_app.h"
#include "core/navigation/navigator.h"
#include "app/shake/shake_detector.h"
#include "app/shake/shake_feedback_flow.h"
#include "config_manager/config_manager.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include "app_state_fixture.h"
#include "support/await.h"

#include <QFile>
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
        AppStateFixture::SetUp();
        MainApp::setUpdateCheck([this] { ++updateChecks; });
    }

    void TearDown() override
    {
        MainApp::setUpdateCheck({});
        AppStateFixture::TearDown();
    }

    void useBrand(FlavorType::Value flavor)
    {
        ConfigManager manager;
        manager.setFlavor(flavor);
        brandConfig() = manager.getConfig();
    }

    /// A root view for the brand, started; answers it after the first state.
    std::unique_ptr<MainApp> start(const QString &flavor = QStringLiteral("trelliq"))
    {
        registerAppScreens(navigator);
        auto app = std::make_unique<MainApp>(FlavorConfig{flavor}, QStringLiteral("en"), bloc, navigator);
        app->initState();
        return app;
    }

    bool reaches(const QString &screen)
    {
        return waitUntil([&] { return navigator.currentName() == screen; });
    }

    Navigator navigator{nullptr};
    AppBloc bloc;
    int updateChecks = 0;
};

TEST_F(MainAppTest, AFreshInstallOfTheMainBrandStartsOnTheSplashThenTheWelcomePages)
{
    auto app = start();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("splash"));
    ASSERT_TRUE(reaches(QStringLiteral("welcome")));
    EXPECT_EQ(updateChecks, 0);

    // Resuming during the first run checks nothing.
    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    EXPECT_EQ(updateChecks, 0);
}

TEST_F(MainAppTest, OtherBrandsStartAtTheUrlScreenAndMervaneShowsNothingMeanwhile)
{
    useBrand(FlavorType::desktop);
    {
        auto app = start(QStringLiteral("desktop"));
        EXPECT_EQ(navigator.currentName(), QStringLiteral("splash"));
        ASSERT_TRUE(reaches(QStringLiteral("url")));
        EXPECT_FALSE(navigator.entries().last().arguments.value(QStringLiteral("showBackButton"), true).toBool());
    }
    useBrand(FlavorType::mervane);
    Navigator other{nullptr};
    registerAppScreens(other);
    AppBloc otherBloc;
    MainApp app(FlavorConfig{QStringLiteral("mervane")}, QStringLiteral("en"), otherBloc, other);
    app.initState();
    EXPECT_EQ(other.currentName(), QStringLiteral("empty"));
    EXPECT_TRUE(waitUntil([&] { return other.currentName() == QStringLiteral("url"); }));
}

TEST_F(MainAppTest, ResumingAndNewStatesRunTheUpdateCheckOutsideTheFirstRun)
{
    testing_support::await(AppBloc::preferences().setIsFirstTime());
    auto app = start();
    ASSERT_TRUE(reaches(QStringLiteral("url")));
    EXPECT_EQ(updateChecks, 1);

    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    EXPECT_EQ(updateChecks, 2);
    app->didChangeAppLifecycleState(Qt::ApplicationInactive);
    app->didChangeAppLifecycleState(Qt::ApplicationHidden);
    EXPECT_EQ(updateChecks, 2);
}

TEST_F(MainAppTest, TheLargeLayoutFollowsTheWindow)
{
    auto app = start();
    QQuickWindow window;
    window.resize(1000, 600);
    app->attachWindow(&window);
    EXPECT_FALSE(DeviceFlags::isDesktopOrTablet());
    window.resize(1000, 601);
    EXPECT_TRUE(DeviceFlags::isDesktopOrTablet());
    window.resize(375, 815);
    EXPECT_FALSE(DeviceFlags::isDesktopOrTablet());
}

TEST_F(MainAppTest, AShakeOpensTheFeedbackPageWithAScreenshotAndAFailureKeepsItWorking)
{
    auto app = start();
    ASSERT_TRUE(reaches(QStringLiteral("welcome")));
    const auto shake = [&] {
        // Two strong samples 600 ms apart by the detector's own clock are a
        // series; the clock is the real one, so feed a third later.
        for (int i = 0; i < 2; ++i) {
            app->shakeDetector().addSample(40, 0, 0);
            testing_support::spinFor(std::chrono::milliseconds(510));
        }
    };

    // Without a window there is no screenshot: nothing opens, and nothing sticks.
    shake();
    testing_support::spinFor(std::chrono::milliseconds(50));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("welcome"));
    EXPECT_FALSE(app->feedbackFlow().isFeedbackOpen());

    QQuickWindow window;
    window.resize(375, 815);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    app->attachWindow(&window);
    app->shakeDetector().addSample(40, 0, 0);
    ASSERT_TRUE(reaches(QStringLiteral("shakeFeedback")));
    const QString screenshot = navigator.entries().last().arguments.value(QStringLiteral("screenshotPath")).toString();
    EXPECT_TRUE(screenshot.contains(QStringLiteral("/screenshot_file"))) << screenshot.toStdString();
    EXPECT_TRUE(QFile::exists(screenshot));
    EXPECT_TRUE(app->feedbackFlow().isFeedbackOpen());

    navigator.pop();
    EXPECT_TRUE(waitUntil([&] { return !app->feedbackFlow().isFeedbackOpen(); }));
}

} // namespace
