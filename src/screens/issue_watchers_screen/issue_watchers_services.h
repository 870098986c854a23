#pragma once

#include <QString>

#include <functional>

class Clock;
class Navigator;
class Toasts;
class WatchersBloc;

/// What the watchers screen reaches: the app-wide watchers component, the
/// clock of its typing pause, the toasts and the screens.
struct IssueWatchersServices
{
    std::function<WatchersBloc &()> watchers;
    Clock &clock;
    Toasts &toasts;
    Navigator &navigator;
    std::function<QString(const QString &key, const QString &english)> translate;
};
