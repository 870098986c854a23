/*
 * Runs the app's start routine with recording steps and checks their order, what a failing step
 * does, and which brand, theme and language are chosen. The steps append their names to one shared
 * list, and some first sleep on a manual clock, so a step the routine did not wait for would show
 * up late or not at all. runUntil() moves that clock on while the routine sleeps; runToEnd()
 * builds on it to finish a whole routine. Further tests call checkApp() directly with different
 * stored settings, and two small ones check the build version and the layout flag.
 */
#include "app/app_services.h"
#include "app/device_flags.h"
#include "network/extensions/notifications/push_registration.h"
#include "app/push_token_handler.h"
#include "app/main_common.h"
#include "app/start_services.h"
#include "screens/updates/models/version.h"
#include "config_manager/config_manager.h"
#include "support/memory_key_value_store.h"
#include "support/memory_secure_store.h"
#include "platform/firebase_app.h"
#include "platform/push_token_source.h"
#include "platform/screen_orientation.h"
#include "theme_manager/theme_manager.h"

#include <memory>
#include <optional>

#include "support/await.h"
#include "support/manual_clock.h"

#include <QStringList>
#include <QObject>

#include <functional>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// The steps' waits, on the test's clock.
struct StepWaits
{
    ManualClock clock;
    QObject context;

    // Finishes when the test moves the clock, not when real time passes, so nothing runs on before
    // the test allows it.
    QCoro::Task<> sleep(std::chrono::milliseconds duration) { co_await clock.delay(duration.count(), &context); }
};

class RecordingFirebase final : public FirebaseApp
{
public:
    RecordingFirebase(QStringList &steps, StepWaits &waits) : m_steps(steps), m_waits(waits) {}
    // The name is added after the wait, so the list shows when a step ended and not when it was
    // called.
    QCoro::Task<> initializeApp() override
    {
        co_await m_waits.sleep(5ms);
        m_steps << QStringLiteral("firebase");
    }
    void setCrashCollectionEnabled(bool enabled) override
    {
        m_steps << (enabled ? QStringLiteral("crash:on") : QStringLiteral("crash:off"));
    }

private:
    QStringList &m_steps;
    StepWaits &m_waits;
};

class RecordingOrientation final : public ScreenOrientation
{
public:
    RecordingOrientation(QStringList &steps, StepWaits &waits) : m_steps(steps), m_waits(waits) {}
    QCoro::Task<> allowAllOrientations() override
    {
        co_await m_waits.sleep(5ms);
        m_steps << QStringLiteral("orientations");
    }

private:
    QStringList &m_steps;
    StepWaits &m_waits;
};

class StartRoutineTest : public ::testing::Test
{
protected:
    // The handler is made here because it needs the store and the registration, which are members
    // themselves.
    void SetUp() override
    {
        pushTokenHandler.emplace(*store, registration);
    }
    // Drops the app before the members declared after it. Left to the usual reverse order, the
    // handler, the token source and the recording steps would be destroyed while the app still
    // existed.
    void TearDown() override
    {
        app.reset();
    }

    // Bundles the steps for mainCommon(). The values are matched to the fields by position, so
    // their order must follow the struct. The references and callbacks point into the fixture, so
    // the result must not outlive it.
    StartServices services()
    {
        return StartServices{
            *app,
            firebase,
            tokens,
            &*pushTokenHandler,
            orientation,
            [this]() -> QCoro::Task<> {
                co_await waits.sleep(5ms);
                steps << QStringLiteral("injections");
            },
            [this] { steps << QStringLiteral("analytics"); },
            [this] { steps << QStringLiteral("getIt"); },
            [this]() -> QCoro::Task<> {
                // The longest wait of the steps, six moves of the clock at 5 ms. A root view shown
                // without waiting for this step would stand before "dateData" in the list.
                co_await waits.sleep(30ms);
                steps << QStringLiteral("dateData");
            },
            [this](const FlavorConfig &config, const QString &language) {
                // Joins flavor and language into one entry, such as "root:talpen:lv", so the list
                // also shows what the root view was given.
                steps << QStringLiteral("root:") + config.flavor + QLatin1Char(':') + language;
            },
        };
    }

    /// Moves the clock on, 5 ms at a time whenever a step waits on it, until
    /// `reached` holds.
    bool runUntil(const std::function<bool()> &reached)
    {
        // A bound of 1000 turns, or 5000 ms on the test's clock, so a routine that keeps sleeping
        // ends in a failed check instead of an endless loop.
        for (int turn = 0; turn < 1000; ++turn) {
            // Lets pending work run until the goal is reached or a step sleeps on the clock. If
            // neither comes about, moving the clock would not help, so the result is false.
            if (!testing_support::waitUntil([&] { return reached() || waits.clock.pendingCount() > 0; }))
                return false;
            // Looked at before the clock moves, so time stands still at the moment the condition
            // first holds.
            if (reached())
                return true;
            waits.clock.advanceMs(5);
        }
        return reached();
    }

    // Drives a routine to its end and tells whether it got there. The flag is set after the
    // awaited task returns, so a routine that throws leaves it false and the result is false.
    bool runToEnd(QCoro::Task<> routine)
    {
        // Shared with the wrapping coroutine, which may still be suspended when this function
        // gives up and returns.
        auto done = std::make_shared<bool>(false);
        // Task and flag are parameters, not captures: a coroutine keeps its parameters in its own
        // frame, while captures live in the lambda object.
        auto finish = [](QCoro::Task<> task, std::shared_ptr<bool> ended) -> QCoro::Task<> {
            co_await std::move(task);
            *ended = true;
        };
        auto running = finish(std::move(routine), done);
        return runUntil([done] { return *done; });
    }

    // Records each push call, with the token stored at that moment.
    class RecordingRegistration final : public PushRegistration
    {
    public:
        RecordingRegistration(QStringList &steps, KeyValueStore &store) : m_steps(steps), m_store(store) {}
        QCoro::Task<bool> unregisterFromNotification(QString caller) override
        {
            m_steps << QStringLiteral("unregister:") + caller + QLatin1Char(':') + stored();
            co_return true;
        }
        QCoro::Task<bool> addOnRegisterForPushNotifications(QString caller) override
        {
            m_steps << QStringLiteral("register:") + caller + QLatin1Char(':') + stored();
            co_return true;
        }

    private:
        // The token in the store at the moment of the call, or an empty string when there is none.
        QString stored() const
        {
            return m_store.value(QStringLiteral("registerationId")).value_or(QString()).toString();
        }
        QStringList &m_steps;
        KeyValueStore &m_store;
    };

    // Shared with the app's local stores, so a value a test puts in here is what the app reads.
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    QStringList steps;
    StepWaits waits;
    ThemeManager themeManager;
    // Takes the clock and the theme manager by name from above, so both must be declared before
    // it.
    std::unique_ptr<AppServices> app = std::make_unique<AppServices>(
        waits.clock, themeManager, QString(), AppServices::LocalStores{store, std::make_shared<MemorySecureStore>()});
    RecordingRegistration registration{steps, *store};
    // Empty until SetUp() fills it; services() dereferences it and must not be called earlier.
    std::optional<PushTokenHandler> pushTokenHandler;
    RecordingFirebase firebase{steps, waits};
    RecordingOrientation orientation{steps, waits};
    PushTokenSource tokens;
};

TEST_F(StartRoutineTest, RunsItsStepsInOrderAndShowsTheRootLast)
{
    auto start = services();
    ASSERT_TRUE(runToEnd(mainCommon(FlavorConfig{QStringLiteral("talpen")}, start)));
    // Steps that sleep and steps that do not stand in one fixed order. The root entry comes last
    // and carries "lv", the language of this flavor when no locale is stored.
    EXPECT_EQ(steps, (QStringList{QStringLiteral("injections"), QStringLiteral("firebase"), QStringLiteral("crash:on"),
                                  QStringLiteral("analytics"), QStringLiteral("getIt"),
                                  QStringLiteral("orientations"), QStringLiteral("dateData"),
                                  QStringLiteral("root:talpen:lv")}));
    ASSERT_TRUE(app->session.brandConfig.has_value());
    EXPECT_EQ(app->session.brandConfig->brandKey, QStringLiteral("Talpen"));
}

TEST_F(StartRoutineTest, TokenRefreshesAreHandledFromTheSubscriptionOn)
{
    auto start = services();
    // A QCoro task starts at once and runs to its first wait, so the routine is already under way
    // before the next line.
    auto running = mainCommon(FlavorConfig{QStringLiteral("trelliq")}, start);
    // Announced while the routine still waits for later steps.
    ASSERT_TRUE(runUntil([&] { return steps.contains(QStringLiteral("analytics")); }));
    // By now the routine must have subscribed to the signal; an announcement without a listener
    // would be lost.
    Q_EMIT tokens.tokenRefreshed(QStringLiteral("t1"));
    ASSERT_TRUE(runToEnd(std::move(running)));
    // The handler stores the new token, then unregisters and registers the
    // device, while the routine goes on.
    const qsizetype unregistered = steps.indexOf(QStringLiteral("unregister:MainApp:t1"));
    // indexOf gives -1 when the entry is missing, and the message then prints the whole list.
    ASSERT_GE(unregistered, 0) << steps.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(steps.value(unregistered + 1), QStringLiteral("register:MainApp:t1"));
    // The refresh was handled before the root view came up, so it did not wait for the routine to
    // end.
    EXPECT_LT(unregistered, steps.indexOf(QStringLiteral("root:trelliq:en")));

    // The same token again changes nothing.
    const qsizetype before = steps.size();
    Q_EMIT tokens.tokenRefreshed(QStringLiteral("t1"));
    // Compared right after the signal: the token equals the stored one, so neither push call is
    // added.
    EXPECT_EQ(steps.size(), before);
}

TEST_F(StartRoutineTest, AFailingStepEndsTheRoutineWithoutARootView)
{
    auto start = services();
    // The co_return after the throw is never reached, but it makes the lambda a coroutine. The
    // exception is then kept in the task and comes out where the routine awaits it, not at the
    // call.
    start.setUpInjections = []() -> QCoro::Task<> {
        throw std::runtime_error("registration failed");
        co_return;
    };
    auto guarded = [&]() -> QCoro::Task<bool> {
        try {
            co_await mainCommon(FlavorConfig{QStringLiteral("trelliq")}, start);
        } catch (const std::runtime_error &) {
            co_return true;
        }
        co_return false;
    };
    // No clock moves are needed, because the replaced step is the first one and throws without
    // sleeping.
    const auto failed = testing_support::await(guarded());
    // The outer optional tells whether the coroutine finished, the inner bool whether it caught
    // the exception.
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(*failed);
    EXPECT_TRUE(steps.filter(QStringLiteral("root:")).isEmpty());
}

// One row of the table: flavor and stored settings go in; theme flavor, mode, brand key and
// language are expected back.
struct CheckAppCase
{
    const char *flavor;
    const char *storedTheme; // nullptr: absent
    // A null pointer leaves the key out of the store, as for the theme.
    const char *storedLocale;
    FlavorType::Value themeFlavor;
    ThemeType mode;
    const char *brandKey;
    const char *language;
};

// Takes over the whole fixture, so each row starts with a new app and an empty store.
class CheckApp : public StartRoutineTest, public ::testing::WithParamInterface<CheckAppCase>
{
};

TEST_P(CheckApp, ChoosesBrandThemeAndLanguage)
{
    const CheckAppCase &c = GetParam();
    if (c.storedTheme)
        store->setValue(QStringLiteral("themeMode"), QString::fromUtf8(c.storedTheme));
    if (c.storedLocale)
        store->setValue(QStringLiteral("locale"), QString::fromUtf8(c.storedLocale));
    const auto language = testing_support::await(app->checkApp(FlavorConfig{QString::fromUtf8(c.flavor)}));
    ASSERT_TRUE(language.has_value());
    EXPECT_EQ(*language, QString::fromUtf8(c.language));
    EXPECT_EQ(app->themeManager().flavor(), c.themeFlavor);
    EXPECT_EQ(app->themeManager().mode(), c.mode);
    EXPECT_EQ(app->configManager().flavor(), c.themeFlavor);
    EXPECT_EQ(app->session.brandConfig->brandKey, QString::fromUtf8(c.brandKey));
}

// Flavor names match by exact case: "Talpen" falls back to trelliq, as an unknown name does. So
// does the stored theme: "dark" gives dark mode, "DARK" gives light. A flavor may have a theme of
// its own but share a brand key, as brisel does. Without a stored locale talpen gives "lv" and the
// others here "en"; a stored "de" wins over "lv".
INSTANTIATE_TEST_SUITE_P(
    Table, CheckApp,
    ::testing::Values(
        CheckAppCase{"trelliq", nullptr, nullptr, FlavorType::trelliq, ThemeType::LightMode, "trelliq", "en"},
        CheckAppCase{"talpen", nullptr, nullptr, FlavorType::talpen, ThemeType::LightMode, "Talpen", "lv"},
        CheckAppCase{"talpen", "dark", "de", FlavorType::talpen, ThemeType::DarkMode, "Talpen", "de"},
        CheckAppCase{"Talpen", nullptr, nullptr, FlavorType::trelliq, ThemeType::LightMode, "trelliq", "en"},
        CheckAppCase{"brisel", "light", nullptr, FlavorType::brisel, ThemeType::LightMode, "trelliq", "en"},
        CheckAppCase{"zephra", "DARK", nullptr, FlavorType::zephra, ThemeType::LightMode, "zephra", "en"},
        CheckAppCase{"no-such-brand", nullptr, nullptr, FlavorType::trelliq, ThemeType::LightMode, "trelliq",
                     "en"}));

TEST_F(StartRoutineTest, UnreadableStoreGivesLightModeButFailsTheLanguageRead)
{
    // The two reads fail differently. An unreadable theme falls back to light mode, while the
    // error of the language read reaches the caller as StoreError.
    store->failReads = true;
    auto guarded = [this]() -> QCoro::Task<bool> {
        try {
            co_await app->checkApp(FlavorConfig{QStringLiteral("desktop")});
        } catch (const StoreError &) {
            co_return true;
        }
        co_return false;
    };
    const auto failed = testing_support::await(guarded());
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(*failed);
    EXPECT_EQ(app->themeManager().mode(), ThemeType::LightMode);
    // The brand was already chosen when the error came, so the session keeps it although
    // checkApp() did not complete.
    EXPECT_EQ(app->session.brandConfig->brandKey, QStringLiteral("trelliq_desktop"));
}

TEST(BuildVersion, IsAnUpdateCheckVersionWithItsBuildNumber)
{
    const Version version = Version::fromString(buildVersion());
    EXPECT_TRUE(version.build().has_value());
    // Parsing the build version and writing it out again must give the same text, so no part of it
    // is lost or reordered.
    EXPECT_EQ(version.toString(), buildVersion());
}

TEST(DeviceFlags, LargeLayoutOnlyAboveSixHundred)
{
    EXPECT_TRUE(DeviceFlags::isMobile);
    EXPECT_FALSE(DeviceFlags::isDesktop);
    DeviceFlags flags;
    EXPECT_FALSE(flags.isDesktopOrTablet());
    flags.updateForShortestSide(600.0);
    // The bound itself does not count as large: 600.0 stays false and 600.5 turns the flag on.
    EXPECT_FALSE(flags.isDesktopOrTablet());
    flags.updateForShortestSide(600.5);
    EXPECT_TRUE(flags.isDesktopOrTablet());
    flags.updateForShortestSide(320.0);
    // The flag follows the latest size and goes back to false when the side shrinks again.
    EXPECT_FALSE(flags.isDesktopOrTablet());
}

} // namespace
