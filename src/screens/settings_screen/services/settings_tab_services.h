#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

class AppTexts;
class QObject;
class Dialogs;
class Navigator;
class SettingsBloc;
class SignOut;
class ThemeManager;
class Toasts;
struct SettingsServices;

/// What the settings tab works with beyond the rows it shares with the short
/// sheet; the app makes one and the tab's adapter takes it from the engine's
/// service scope. References outlive the tab.
struct SettingsTabServices
{
    SettingsBloc &bloc;
    SettingsServices &rows;
    Navigator &navigator;
    Dialogs &dialogs;
    Toasts &toasts;
    AppTexts &texts;
    ThemeManager &themeManager;
    SignOut &signOut;
    /// Whether the update manager holds release notes.
    std::function<bool()> hasReleaseNotes;
    /// The forced update check of the settings button.
    std::function<QCoro::Task<>()> checkForUpdates;
    /// Opens this brand's store page in its write-a-review mode.
    std::function<void()> rateUs;
    /// Empties the account's cached files; answers how many entries could not be removed.
    std::function<QCoro::Task<int>()> clearCache;
    /// Calls the function, while `context` lives, whenever the update manager's
    /// release notes change (the what's-new row follows them).
    std::function<void(QObject *context, std::function<void()>)> onReleaseNotesChanged;
    /// Writes an information record of the settings to the application log: its
    /// endpoint text and message.
    std::function<void(const QString &endpoint, const QString &message)> logInfo;
};
