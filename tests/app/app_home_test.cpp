/*
 * Checks which first screen AppHome picks for an app state and a brand key, and that building the
 * home page updates the device flags. The choice is tested as a table of state, brand and expected
 * screen, while the layout flag is tested by building repeatedly over one DeviceFlags object.
 */
#include "app/app_home.h"
#include "app/device_flags.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase
{
    AppStateKind state;
    const char *brandKey;
    const char *screen;
    bool backButtonHidden;
};

class FirstScreens : public ::testing::TestWithParam<ScreenCase>
{
};

TEST_P(FirstScreens, FollowTheStateAndTheBrand)
{
    const ScreenCase &c = GetParam();
    const FirstScreen screen = AppHome::screenFor(c.state, QString::fromLatin1(c.brandKey));
    EXPECT_EQ(screen.name, QString::fromLatin1(c.screen));
    // A missing argument reads as true, so a row with false also passes for a screen that sends no
    // showBackButton at all.
    EXPECT_EQ(screen.arguments.value(QStringLiteral("showBackButton"), true).toBool(), !c.backButtonHidden);
    // The accounts page of the root view leads nowhere back.
    EXPECT_EQ(screen.arguments.value(QStringLiteral("canGoBack"), true).toBool(), c.state != AppStateKind::MultiAccount);
}

// Brand keys are matched with their case: on the first start "trelliq" leads to the welcome page,
// but "Trelliq" to the url page. In the initial state a brand may have no screen, which shows as
// an empty name.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstScreens,
    ::testing::Values(ScreenCase{AppStateKind::FirstTime, "trelliq", "welcome", false},
                      ScreenCase{AppStateKind::FirstTime, "trelliq_desktop", "url", true},
                      ScreenCase{AppStateKind::FirstTime, "Talpen", "url", true},
                      ScreenCase{AppStateKind::FirstTime, "mervane", "url", true},
                      ScreenCase{AppStateKind::FirstTime, "zephra", "url", true},
                      ScreenCase{AppStateKind::FirstTime, "Trelliq", "url", true},
                      ScreenCase{AppStateKind::LogOut, "trelliq", "url", true},
                      ScreenCase{AppStateKind::LogOut, "wenlo", "url", true},
                      ScreenCase{AppStateKind::LoggedIn, "trelliq", "home", false},
                      ScreenCase{AppStateKind::LoggedIn, "torvale", "home", false},
                      ScreenCase{AppStateKind::MultiAccount, "trelliq", "accountList", false},
                      ScreenCase{AppStateKind::MultiAccount, "Talpen", "accountList", false},
                      ScreenCase{AppStateKind::AppStateInitial, "trelliq", "splash", false},
                      ScreenCase{AppStateKind::AppStateInitial, "trelliq_desktop", "splash", false},
                      ScreenCase{AppStateKind::AppStateInitial, "mervane", "", false}));

TEST(AppHome, EveryBuildSetsTheLargeLayoutFlag)
{
    struct Case
    {
        double shortestSide;
        bool large;
    };
    DeviceFlags flags;
    EXPECT_FALSE(flags.isDesktopOrTablet());
    // The limit itself is not large: 600 gives false and 600.5 true. The narrow case comes last,
    // after 1024, to show that a later build also clears the flag.
    for (const Case &c : {Case{375, false}, Case{600, false}, Case{600.5, true}, Case{601, true}, Case{1024, true},
                          Case{599.9, false}}) {
        AppHome::build(flags, AppStateKind::LoggedIn, QStringLiteral("trelliq"), c.shortestSide);
        EXPECT_EQ(flags.isDesktopOrTablet(), c.large) << c.shortestSide;
    }
}

} // namespace
