#pragma once

#include "local_data/records/user.h"

#include <QString>

#include <functional>
#include <optional>

class Clock;
class CrashReporter;
class NotificationsApiCalls;
class SharedPreferenceWrapper;

/// What HomeScreenBloc works with; the app builds it once.
struct HomeScreenServices
{
    /// Takes the failures the component handles but the maker should hear of.
    CrashReporter &crashes;
    SharedPreferenceWrapper &preferences;
    NotificationsApiCalls &notifications;
    std::function<std::optional<User>()> currentUser;
    const Clock &clock;
    /// Opens the home sheet over the current screen.
    std::function<void()> showHomeSheet;
    /// The brand's Assets and Tempo switches: the sheet's extra choices.
    bool assetsEnabled = false;
    bool tempoEnabled = false;
    /// The active account's running trackers as JSON text, kept across the
    /// end of the process; empty when none is kept.
    std::function<QString()> loadTrackers;
    std::function<void(const QString &)> saveTrackers;
};
