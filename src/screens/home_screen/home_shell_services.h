#pragma once

#include <functional>

class AnalyticsManager;
class Clock;
class HomeContext;
class HomeScreenBloc;
class Navigator;
class QObject;

/// What a home shell view works with: the app-wide component and the app's
/// start-up steps that each new shell runs.
struct HomeShellServices
{
    HomeScreenBloc &bloc;
    HomeContext &context;
    Navigator &navigator;
    AnalyticsManager &analytics;
    const Clock &clock;
    /// Start steps, called without waiting.
    std::function<void()> requestMainPermissions;
    std::function<void()> checkTimezone;
    /// Push set-up; its subscriptions end with the given shell.
    std::function<void(QObject *shell)> initNotifications;
    /// Shared files open the share screen while the given shell lives.
    std::function<void(QObject *shell)> listenSharedItems;
    /// The platform's leave-app action.
    std::function<void()> leaveApp;
};
