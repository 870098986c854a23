#include "theme_manager/theme_cubit.h"

#include "core/bloc/next_turn.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "theme_manager/theme_manager.h"

#include <exception>

ThemeCubit::ThemeCubit(ThemeManager &manager, SharedPreferenceWrapper &preferences)
    : Cubit(ThemeState{ThemeType::LightMode, true})
    , m_manager(manager)
    , m_preferences(preferences)
{
    [[maybe_unused]] auto task = run([this] { return loadTheme(); });
}

QCoro::Task<> ThemeCubit::loadTheme()
{
    // The preference store answers on a later turn, as an asynchronous store would.
    co_await NextTurn{};
    // A closed cubit shows nothing more: the load is of no use to anyone.
    if (isClosed())
        co_return;
    ThemeType mode = ThemeType::LightMode;
    try {
        mode = co_await m_preferences.getThemeMode();
    } catch (const std::exception &) {
        // An unreadable or malformed stored mode falls back to light.
    }
    emit(state().copyWith(false, mode));
}

QCoro::Task<> ThemeCubit::setTheme(ThemeType mode)
{
    return run([this, mode] { return saveTheme(mode); });
}

QCoro::Task<> ThemeCubit::saveTheme(ThemeType mode)
{
    emit(state().copyWith(true));
    // The preference store answers on a later turn, as an asynchronous store would.
    co_await NextTurn{};
    bool saved = true;
    try {
        co_await m_preferences.setThemeMode(mode);
    } catch (const std::exception &) {
        saved = false;
    }
    if (!saved) {
        emit(state().copyWith(false));
        co_return;
    }
    m_manager.setThemeType(mode);
    emit(state().copyWith(false, mode));
}
