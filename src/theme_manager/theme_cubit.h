#pragma once

#include "core/bloc/cubit.h"
#include "theme_manager/theme_state.h"

#include <QCoroTask>

class SharedPreferenceWrapper;
class ThemeManager;

/// Holds the user's light or dark choice: loads it at creation, saves each
/// change under "themeMode" and hands the new mode to the theme manager
/// before announcing it. Closing it while it loads or saves waits for the
/// work to end.
class ThemeCubit : public Cubit<ThemeState>
{
public:
    /// Starts in light mode, busy, and loads the stored mode on a later turn
    /// of the event loop. Both services outlive the cubit.
    ThemeCubit(ThemeManager &manager, SharedPreferenceWrapper &preferences);

    /// Saves and applies the mode; never fails to the caller. A failed save
    /// keeps the previous mode. A closed cubit does nothing.
    QCoro::Task<> setTheme(ThemeType mode);

protected:
    ~ThemeCubit() override = default;

private:
    QCoro::Task<> loadTheme();
    QCoro::Task<> saveTheme(ThemeType mode);

    ThemeManager &m_manager;
    SharedPreferenceWrapper &m_preferences;
};
