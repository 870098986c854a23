#pragma once

#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class ApiService;
class AppDatabase;
class Clock;
class Dialogs;
class FilterBloc;
class Navigator;
class Toasts;

/// What the saved filters screen and the edit filter screen work with.
struct FilterScreenServices
{
    FilterBloc &bloc;
    ApiService &api;
    AppDatabase &database;
    AnalyticsManager &analytics;
    Navigator &navigator;
    Dialogs &dialogs;
    Toasts &toasts;
    const Clock &clock;
    /// The active account's user id.
    std::function<std::optional<qint64>()> userId;
    std::function<void()> showHomeSheet;
    std::function<QString(const QString &key, const QString &english)> translate;
};
