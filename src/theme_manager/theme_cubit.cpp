#include "theme_manager/theme_cubit.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "theme_manager/theme_manager.h"

#include <QCoroTimer>
#include <QTimer>

#include <exception>

namespace {
// The preference store answers on a later turn of the event loop, as an
// asynchronous store would.
QCoro::Task<> storeTurn()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await timer;
}
} // namespace

ThemeCubit::ThemeCubit(ThemeManager &manager, SharedPreferenceWrapper &preferences, QObject *parent)
    : Cubit(ThemeState{ThemeType::LightMode, true}, parent)
    , m_manager(manager)
    , m_preferences(preferences)
{
    [[maybe_unused]] auto task = run([this] { return loadTheme(); });
}

QCoro::Task<> ThemeCubit::loadTheme()
{
    co_await storeTurn();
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
    co_await storeTurn();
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
