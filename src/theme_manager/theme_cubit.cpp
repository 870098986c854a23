#include "theme_manager/theme_cubit.h"

#include "local_data/key_value_store.h"
#include "theme_manager/theme_manager.h"

#include <QCoroTimer>
#include <QTimer>

namespace {
const QString kThemeModeKey = QStringLiteral("themeMode");

// The stored mode: dark only for exactly "dark". Throws StoreError.
ThemeType readThemeMode()
{
    const auto value = KeyValueStore::instance().value(kThemeModeKey);
    return value && value->toString() == QLatin1String("dark") ? ThemeType::DarkMode : ThemeType::LightMode;
}

// Throws StoreError.
void writeThemeMode(ThemeType mode)
{
    KeyValueStore::instance().setValue(kThemeModeKey, themeTypeToString(mode));
}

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

ThemeCubit::ThemeCubit(ThemeManager &manager, QObject *parent)
    : Bloc(ThemeState{ThemeType::LightMode, true}, parent)
    , m_manager(manager)
{
    [[maybe_unused]] auto task = loadTheme();
}

QCoro::Task<> ThemeCubit::loadTheme()
{
    co_await storeTurn();
    try {
        emit(state().copyWith(false, readThemeMode()));
    } catch (const StoreError &) {
        emit(state().copyWith(false, ThemeType::LightMode));
    }
}

QCoro::Task<> ThemeCubit::setTheme(ThemeType mode)
{
    emit(state().copyWith(true));
    co_await storeTurn();
    try {
        writeThemeMode(mode);
    } catch (const StoreError &) {
        emit(state().copyWith(false));
        co_return;
    }
    m_manager.setThemeType(mode);
    emit(state().copyWith(false, mode));
}
