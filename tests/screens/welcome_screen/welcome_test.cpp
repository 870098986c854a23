#include "screens/welcome_screen/welcome_controller.h"

#include "local_data/records/local_user_state.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <gtest/gtest.h>

namespace {

using testing_support::await;

TEST(WelcomeTest, SizeClassesFollowTheStrictThresholds)
{
    struct Case
    {
        double height, width;
        WelcomeSizeClass previous, expected;
    };
    const Case cases[] = {
        {700, 340, WelcomeSizeClass::None, WelcomeSizeClass::Small},
        {800, 400, WelcomeSizeClass::None, WelcomeSizeClass::Medium},
        {1200, 800, WelcomeSizeClass::None, WelcomeSizeClass::Large},
        // On the borders, and too narrow: no class, the previous one stays.
        {720, 360, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {720, 360, WelcomeSizeClass::Medium, WelcomeSizeClass::Medium},
        {1200, 320, WelcomeSizeClass::Small, WelcomeSizeClass::Small},
        {640, 340, WelcomeSizeClass::Large, WelcomeSizeClass::Large},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WelcomeSizes::classFor(c.height, c.width, c.previous), c.expected) << c.height << "x" << c.width;
}

TEST(WelcomeTest, FinishingClearsTheFirstRunFlagBeforeTheStateIsReadAgain)
{
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    SharedPreferenceWrapper preferences{keyValues, clock, {}};
    ASSERT_EQ(await(preferences.getUserState()), LocalUserState::IsFirstTime);
    // What the stored flag says when the app state is read again.
    std::optional<QVariant> flagWhenRead;
    WelcomeController controller(preferences, [&] { flagWhenRead = keyValues.value(QStringLiteral("isFirstTime")); });

    ASSERT_TRUE(testing_support::awaitDone(controller.letsStart()));
    ASSERT_TRUE(flagWhenRead.has_value()) << "the app state is read again after the flag was written";
    EXPECT_FALSE(flagWhenRead->toBool());
}

TEST(WelcomeTest, TheFirstTitleNamesTheRunningBrand)
{
    EXPECT_EQ(WelcomeController::welcomeTitle(QStringLiteral("Zephra Jira")),
              QStringLiteral("Welcome to Zephra Jira - Your Enterprise Efficiency Tool"));
}

} // namespace
