/*
 * Tests the welcome pages from three sides: the size class picked from the window's height and
 * width, the pictures and title of the pages, and what the controller does when a page is shown or
 * the user leaves. The controller tests run on an in-memory store and pass a callback through
 * WelcomeServices that notes the stored first-run flag at the moment it is called. That turns the
 * order "write the flag, then read the state again" into something a test can check.
 */
#include "screens/welcome_screen/welcome_controller.h"
#include "screens/welcome_screen/welcome_services.h"

#include "local_data/records/local_user_state.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include "app/analytics/analytics_manager.h"

#include "support/recording_analytics.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QSvgRenderer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using testing_support::await;

TEST(WelcomeTest, SizeClassesFollowTheStrictThresholds)
{
    struct Case
    {
        double height, width;
        // The class in force before the call, which classFor() hands back when the sizes fit none.
        WelcomeSizeClass previous, expected;
    };
    // Both sides must lie strictly inside the same class. 700 by 340 is Small, but 720 by 340 is
    // not: the width still fits, while the height sits on the border between Small and Medium and
    // belongs to neither. The previous value None in the one-sided rows makes any wrongly matched
    // class show up.
    const Case cases[] = {
        {700, 340, WelcomeSizeClass::None, WelcomeSizeClass::Small},
        {800, 400, WelcomeSizeClass::None, WelcomeSizeClass::Medium},
        {1200, 800, WelcomeSizeClass::None, WelcomeSizeClass::Large},
        // On the borders, and too narrow: no class, the previous one stays.
        {720, 360, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {720, 360, WelcomeSizeClass::Medium, WelcomeSizeClass::Medium},
        {1200, 320, WelcomeSizeClass::Small, WelcomeSizeClass::Small},
        {640, 340, WelcomeSizeClass::Large, WelcomeSizeClass::Large},
        // One side on a border, the other well inside.
        {720, 340, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {700, 320, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {700, 360, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {720, 400, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {1080, 400, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {800, 480, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {1080, 800, WelcomeSizeClass::None, WelcomeSizeClass::None},
        {1200, 480, WelcomeSizeClass::None, WelcomeSizeClass::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WelcomeSizes::classFor(c.height, c.width, c.previous), c.expected) << c.height << "x" << c.width;
}

TEST(WelcomeTest, EveryPageShipsItsIllustrationAndTheSecondItsBottomBand)
{
    const auto drawable = [](const QVariant &picture) {
        const QUrl url = picture.toUrl();
        // QSvgRenderer takes a resource path, not a URL, so qrc:/a.svg is turned into :/a.svg.
        QSvgRenderer renderer(QLatin1Char(':') + url.path());
        return url.scheme() == QLatin1String("qrc") && renderer.isValid() && !renderer.defaultSize().isEmpty();
    };
    // One name for each page, in page order. The loop indexes this array up to kPageCount, so a
    // new page needs its name added here.
    const char *names[] = {"first", "second", "third", "fourth", "fifth"};
    for (int index = 0; index < WelcomeController::kPageCount; ++index) {
        const QVariantMap pictures = WelcomeController::pictures(index);
        const QString stem = QLatin1String(names[index]) + QStringLiteral("_welcome_page_");
        EXPECT_EQ(pictures.value(QStringLiteral("background")).toUrl().fileName(), stem + QStringLiteral("bg.svg"));
        EXPECT_EQ(pictures.value(QStringLiteral("foreground")).toUrl().fileName(), stem + QStringLiteral("fg.svg"));
        EXPECT_EQ(pictures.contains(QStringLiteral("band")), index == 1) << index;
        for (const QVariant &picture : pictures)
            EXPECT_TRUE(drawable(picture)) << picture.toUrl().toString().toStdString();
    }
    EXPECT_EQ(WelcomeController::pictures(1).value(QStringLiteral("band")).toUrl().fileName(),
              QStringLiteral("second_welcome_page_fg_2.svg"));
    // 5 and -1 lie just outside the valid indexes 0 to 4 and must give an empty map.
    EXPECT_TRUE(WelcomeController::pictures(5).isEmpty());
    EXPECT_TRUE(WelcomeController::pictures(-1).isEmpty());
}

TEST(WelcomeTest, FinishingClearsTheFirstRunFlagBeforeTheStateIsReadAgain)
{
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    SharedPreferenceWrapper preferences{keyValues, clock, {}};
    // An empty store has to count as a first run, otherwise the cleared flag at the end would
    // prove nothing.
    ASSERT_EQ(await(preferences.getUserState()), LocalUserState::IsFirstTime);
    // What the stored flag says when the app state is read again.
    std::optional<QVariant> flagWhenRead;
    AnalyticsManager analytics;
    // The callback copies the flag at the moment it is called, not at the end of the test. If the
    // controller called it before writing, the old value would be caught.
    const WelcomeServices services{preferences, analytics,
                                   [&] { flagWhenRead = keyValues.value(QStringLiteral("isFirstTime")); }};
    WelcomeController controller(services);

    controller.letsStartPressed();
    // letsStartPressed() is not awaited, so the test polls until the callback has filled the
    // optional; an empty optional means it has not run yet.
    ASSERT_TRUE(testing_support::waitUntil([&] { return flagWhenRead.has_value(); }))
        << "the app state is read again after the flag was written";
    EXPECT_FALSE(flagWhenRead->toBool());
}

TEST(WelcomeTest, PagesAndBothWaysOutLogTheirEventsAndBothWaysOutEndTheOnboarding)
{
    struct Case
    {
        bool skip;
        QStringList events;
    };
    for (const Case &c : {Case{true, {QStringLiteral("trelliq_welcome_page_tab_2"), QStringLiteral("trelliq_welcome_page_skip")}},
                          Case{false, {QStringLiteral("trelliq_welcome_page_tab_4"),
                                       QStringLiteral("trelliq_welcome_page_let_start")}}}) {
        // Store, preferences and controller are built anew for each way out. With a shared store
        // the first run would leave the flag cleared, and the second would pass without clearing
        // it.
        MemoryKeyValueStore keyValues;
        ManualClock clock;
        SharedPreferenceWrapper preferences{keyValues, clock, {}};
        RecordingAnalytics recorded;
        AnalyticsManager analytics;
        // The recorder is declared before the manager that gets its address, so it is destroyed
        // after it.
        analytics.configure({&recorded});
        std::optional<QVariant> flagWhenRead;
        const WelcomeServices services{preferences, analytics,
                                       [&] { flagWhenRead = keyValues.value(QStringLiteral("isFirstTime")); }};
        WelcomeController controller(services);
        controller.pageShown(c.skip ? 2 : 4);
        if (c.skip)
            controller.skip();
        else
            controller.letsStartPressed();
        // Checked before the wait, so both events must be logged by the time the calls return, the
        // page's event ahead of the one for leaving.
        EXPECT_EQ(recorded.names(), c.events);
        ASSERT_TRUE(testing_support::waitUntil([&] { return flagWhenRead.has_value(); }));
        EXPECT_FALSE(flagWhenRead->toBool()) << "the flag is cleared before the state is read again";
    }
}

TEST(WelcomeTest, EveryShownPageLogsItsOwnEventAndNoOther)
{
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    SharedPreferenceWrapper preferences{keyValues, clock, {}};
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    analytics.configure({&recorded});
    // The callback for reading the state is left empty, as this test only shows pages and never
    // leaves the onboarding.
    const WelcomeServices services{preferences, analytics, {}};
    WelcomeController controller(services);
    // Six calls give four events: page 0 is logged again when it is shown again, while 5 and -1
    // are no pages and log nothing.
    for (int index : {0, 1, 0, 3, 5, -1})
        controller.pageShown(index);
    EXPECT_EQ(recorded.names(), (QStringList{QStringLiteral("trelliq_welcome_page_tab_0"),
                                            QStringLiteral("trelliq_welcome_page_tab_1"),
                                            QStringLiteral("trelliq_welcome_page_tab_0"),
                                            QStringLiteral("trelliq_welcome_page_tab_3")}));
}

TEST(WelcomeTest, TheFirstTitleNamesTheRunningBrand)
{
    // The brand is passed in and lands inside the sentence unchanged, spaces included.
    EXPECT_EQ(WelcomeController::welcomeTitle(QStringLiteral("Zephra Jira")),
              QStringLiteral("Welcome to Zephra Jira - Your Enterprise Efficiency Tool"));
}

} // namespace
