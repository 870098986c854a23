#pragma once

#include <QString>

#include <functional>

class AnalyticsManager;
class AppTexts;
class Clock;
class LanguageBloc;
class Navigator;
class SharedPreferenceWrapper;
class ThemeManager;
class Toasts;

/// What the settings pages work with, from the app: one per service scope,
/// where the pages' controllers find it.
struct SettingsViewServices
{
    SharedPreferenceWrapper &preferences;
    LanguageBloc &languageBloc;
    Navigator &navigator;
    Toasts &toasts;
    AnalyticsManager &analytics;
    AppTexts &texts;
    ThemeManager &themeManager;
    Clock &clock;
    /// The running brand's key ("trelliq", "mervane", ...).
    std::function<QString()> brandKey;
    /// The installed version as "<version>+<build>".
    QString appVersion;
    /// Empties the settings tab's detail pane: the back action of a page shown there.
    std::function<void()> hideSecondPane;
    /// Makes the home shell read its home-page choice again.
    std::function<void()> reloadHomePage;
};
