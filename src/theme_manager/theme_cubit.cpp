#include "theme_manager/theme_cubit.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "theme_manager/theme_manager.h"

#include <QCoreApplication>

#include <coroutine>
#include <exception>

namespace {
// The preference store answers on a later turn of the event loop, as an
// asynchronous store would.
struct StoreTurn
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};
} // namespace

ThemeCubit::ThemeCubit(ThemeManager &manager, SharedPreferenceWrapper &preferences)
    : Cubit(ThemeState{ThemeType::LightMode, true})
    , m_manager(manager)
    , m_preferences(preferences)
{
    [[maybe_unused]] auto task = run([this] { return loadTheme(); });
}

QCoro::Task<> ThemeCubit::loadTheme()
{
    co_await StoreTurn{};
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
    co_await StoreTurn{};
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
