#pragma once

#include "core/bloc/bloc.h"
#include "theme_manager/theme_state.h"

#include <variant>

class SharedPreferenceWrapper;
class ThemeManager;

/// Holds the user's light or dark choice: loads it at creation, saves each
/// change under "themeMode" and hands the new mode to the theme manager
/// before announcing it.
class ThemeCubit : public Bloc<std::monostate, ThemeState>
{
public:
    /// Starts in light mode, busy, and loads the stored mode on a later turn
    /// of the event loop. Both services outlive the cubit.
    ThemeCubit(ThemeManager &manager, SharedPreferenceWrapper &preferences, QObject *parent = nullptr);

    /// Saves and applies the mode; never fails to the caller. A failed save
    /// keeps the previous mode.
    QCoro::Task<> setTheme(ThemeType mode);

protected:
    // A cubit takes no events: its methods emit.
    QCoro::Task<> onEvent(std::monostate) override { co_return; }

private:
    QCoro::Task<> loadTheme();

    ThemeManager &m_manager;
    SharedPreferenceWrapper &m_preferences;
};
