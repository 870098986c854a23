#pragma once

#include <functional>

class AnalyticsManager;
class Clock;
class HomeContext;
class HomeScreenBloc;
class Navigator;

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
    std::function<void()> initNotifications;
    std::function<void()> listenSharedItems;
    /// The platform's leave-app action.
    std::function<void()> leaveApp;
};
