/*
 * Drives ThemeCubit through loading, saving and closing over an in-memory store, and checks the
 * emitted states, the stored themeMode and the manager's mode. A new cubit starts busy in light
 * mode and loads on its own, so most tests first wait for busy to clear. Saving passes through a
 * busy state that still shows the old mode, then stores the new one, applies it to the manager and
 * announces it. The store's failure switches let the tests break one step at a time.
 */
#include "support/await.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "theme_manager/theme_cubit.h"
#include "theme_manager/theme_manager.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using testing_support::awaitDone;
using testing_support::waitUntil;

class ThemeCubitTest : public testing::Test
{
protected:

    // Creates the cubit and records every state it emits from then on.
    ThemeCubit &makeCubit()
    {
        m_cubit = makeBloc<ThemeCubit>(m_manager, m_preferences);
        // The connection needs m_cubit to be set already, because both the sender and the lambda
        // go through it. States emitted during construction are therefore not recorded.
        QObject::connect(m_cubit.get(), &BlocBase::stateChanged, m_cubit.get(),
                         [this] { m_states.push_back(m_cubit->state()); });
        return *m_cubit;
    }
    // Also turns true after a failed load, since busy clears either way.
    bool loaded() const { return !m_cubit->state().busy; }
    // Reads the store directly, bypassing the preferences, so it shows what was really written. It
    // is empty when the key is absent.
    std::optional<QVariant> stored() const { return m_store->value(QStringLiteral("themeMode")); }

    // Members are built in this order and destroyed in reverse. The preferences refer to the store
    // and the clock, and the cubit uses the manager and the preferences, so each must be declared
    // after what it uses.
    std::unique_ptr<MemoryKeyValueStore> m_owned = std::make_unique<MemoryKeyValueStore>();
    MemoryKeyValueStore *m_store = m_owned.get();
    ManualClock m_clock;
    SharedPreferenceWrapper m_preferences{*m_store, m_clock, {}};
    ThemeManager m_manager;
    BlocPtr<ThemeCubit> m_cubit;
    std::vector<ThemeState> m_states;
};

struct LoadCase
{
    std::optional<const char *> stored;
    ThemeType expected;
};

TEST_F(ThemeCubitTest, LoadsTheStoredModeOnlyForExactlyDark)
{
    const LoadCase cases[] = {
        {std::nullopt, ThemeType::LightMode}, {"dark", ThemeType::DarkMode}, {"light", ThemeType::LightMode},
        {"Dark", ThemeType::LightMode},       {"DARK", ThemeType::LightMode}, {"", ThemeType::LightMode},
    };
    for (const LoadCase &c : cases) {
        // Removes the previous case's value; otherwise a case without a stored value would load
        // the one before it.
        m_store->remove(QStringLiteral("themeMode"));
        if (c.stored)
            m_store->setValue(QStringLiteral("themeMode"), QString::fromUtf8(*c.stored));
        m_states.clear();
        ThemeCubit &cubit = makeCubit();
        EXPECT_EQ(cubit.state(), (ThemeState{ThemeType::LightMode, true}));
        EXPECT_FALSE(cubit.state().isDarkMode()) << "not dark before the load finishes";
        ASSERT_TRUE(waitUntil([this] { return loaded(); }));
        EXPECT_EQ(cubit.state(), (ThemeState{c.expected, false})) << (c.stored ? *c.stored : "<none>");
        // A load emits once, at its end, even when the mode stays light, because busy still
        // changes from true to false.
        EXPECT_EQ(m_states.size(), 1u);
    }
}

TEST_F(ThemeCubitTest, FailedLoadShowsLightMode)
{
    // With dark in the store, a light result can come only from the handling of the failed read.
    m_store->setValue(QStringLiteral("themeMode"), QStringLiteral("dark"));
    m_store->failReads = true;
    ThemeCubit &cubit = makeCubit();
    ASSERT_TRUE(waitUntil([this] { return loaded(); }));
    EXPECT_EQ(cubit.state(), (ThemeState{ThemeType::LightMode, false}));
}

TEST_F(ThemeCubitTest, LoadDoesNotTouchTheManager)
{
    m_store->setValue(QStringLiteral("themeMode"), QStringLiteral("dark"));
    makeCubit();
    ASSERT_TRUE(waitUntil([this] { return loaded(); }));
    // The loaded mode reaches only the cubit's state. Code that needs the manager in that mode
    // cannot rely on the load to set it.
    EXPECT_EQ(m_manager.mode(), ThemeType::LightMode);
}

TEST_F(ThemeCubitTest, SavingStoresAppliesAndThenAnnounces)
{
    ThemeCubit &cubit = makeCubit();
    ASSERT_TRUE(waitUntil([this] { return loaded(); }));
    m_states.clear();
    // The manager must already be dark when the new state arrives.
    std::vector<ThemeType> managerModeAtEmission;
    // The slot samples the manager during each emission. The busy state must see light and the
    // final one dark; announcing before applying would give light twice.
    QObject::connect(&cubit, &BlocBase::stateChanged, &cubit,
                     [&] { managerModeAtEmission.push_back(m_manager.mode()); });

    ASSERT_TRUE(awaitDone(cubit.setTheme(ThemeType::DarkMode)));
    EXPECT_EQ(m_states, (std::vector<ThemeState>{{ThemeType::LightMode, true}, {ThemeType::DarkMode, false}}));
    EXPECT_EQ(managerModeAtEmission, (std::vector<ThemeType>{ThemeType::LightMode, ThemeType::DarkMode}));
    EXPECT_EQ(stored(), QVariant(QStringLiteral("dark")));
    EXPECT_TRUE(cubit.state().isDarkMode());

    ASSERT_TRUE(awaitDone(cubit.setTheme(ThemeType::LightMode)));
    EXPECT_EQ(stored(), QVariant(QStringLiteral("light")));
    EXPECT_EQ(m_manager.mode(), ThemeType::LightMode);
}

TEST_F(ThemeCubitTest, ChoosingTheCurrentModeStillStoresIt)
{
    ThemeCubit &cubit = makeCubit();
    ASSERT_TRUE(waitUntil([this] { return loaded(); }));
    m_states.clear();
    ASSERT_TRUE(awaitDone(cubit.setTheme(ThemeType::LightMode)));
    // Nothing was stored before, so skipping the save for an unchanged mode would leave the store
    // empty and emit no states.
    EXPECT_EQ(m_states, (std::vector<ThemeState>{{ThemeType::LightMode, true}, {ThemeType::LightMode, false}}));
    EXPECT_EQ(stored(), QVariant(QStringLiteral("light")));
}

TEST_F(ThemeCubitTest, FailedSaveKeepsThePreviousMode)
{
    m_store->setValue(QStringLiteral("themeMode"), QStringLiteral("light"));
    ThemeCubit &cubit = makeCubit();
    ASSERT_TRUE(waitUntil([this] { return loaded(); }));
    m_states.clear();
    m_store->failWrites = true;
    ASSERT_TRUE(awaitDone(cubit.setTheme(ThemeType::DarkMode)));
    // The requested dark mode appears in neither state, so listeners never see a mode that was not
    // saved.
    EXPECT_EQ(m_states, (std::vector<ThemeState>{{ThemeType::LightMode, true}, {ThemeType::LightMode, false}}));
    EXPECT_EQ(m_manager.mode(), ThemeType::LightMode);
    m_store->failWrites = false;
    EXPECT_EQ(stored(), QVariant(QStringLiteral("light")));
}

// Closing while the load or a save is suspended waits for it; the cubit is
// deleted only after the coroutine has finished with it.
TEST_F(ThemeCubitTest, CloseWhileSuspendedWaitsThenDeletes)
{
    m_store->setValue(QStringLiteral("themeMode"), QStringLiteral("dark"));
    for (const bool saving : {false, true}) {
        // Releasing the pointer leaves deletion to close() alone, and QPointer turns null once the
        // object is gone, which is how the test notices it.
        QPointer<ThemeCubit> cubit = makeBloc<ThemeCubit>(m_manager, m_preferences).release();
        if (saving) {
            // The load must be over first, so that the coroutine suspended at close() is the save.
            ASSERT_TRUE(waitUntil([&] { return !cubit->state().busy; }));
            [[maybe_unused]] auto save = cubit->setTheme(ThemeType::LightMode);
            ASSERT_TRUE(cubit->state().busy) << "the save is suspended";
        }
        cubit->close();
        // Delivers a deletion already posted by close(), without waiting for the event loop. A
        // cubit that scheduled its deletion too early would be gone by the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(cubit.isNull()) << "deleted while a coroutine was suspended";
        ASSERT_TRUE(waitUntil([&] { return cubit.isNull(); }));
    }
    // The store began with dark, so light can come only from the save that was suspended when the
    // cubit closed.
    EXPECT_EQ(stored(), QVariant(QStringLiteral("light"))) << "the save went on to the end";
    EXPECT_EQ(m_manager.mode(), ThemeType::LightMode);
}

TEST_F(ThemeCubitTest, ClosedCubitSavesNothing)
{
    QPointer<ThemeCubit> cubit = makeBloc<ThemeCubit>(m_manager, m_preferences).release();
    ASSERT_TRUE(waitUntil([&] { return !cubit->state().busy; }));
    cubit->close();
    [[maybe_unused]] auto save = cubit->setTheme(ThemeType::DarkMode);
    ASSERT_TRUE(waitUntil([&] { return cubit.isNull(); }));
    // The key was never in the store, so a value here would come from the call made after close().
    EXPECT_FALSE(stored());
}

TEST(ThemeStateTest, CopyWithKeepsTheModeUnlessGiven)
{
    const ThemeState dark{ThemeType::DarkMode, false};
    EXPECT_EQ(dark.copyWith(true), (ThemeState{ThemeType::DarkMode, true}));
    EXPECT_EQ(dark.copyWith(false, ThemeType::LightMode), (ThemeState{ThemeType::LightMode, false}));
    EXPECT_TRUE(dark.isDarkMode());
}

} // namespace
