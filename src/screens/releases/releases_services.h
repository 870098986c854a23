#pragma once

#include <QString>
#include <QTimeZone>

#include <functional>

class AnalyticsManager;
class ApiService;
class Clock;
class Dialogs;
class Navigator;

/// What the releases tab reaches.
struct ReleasesServices
{
    ApiService &api;
    Navigator &navigator;
    Dialogs &dialogs;
    AnalyticsManager &analytics;
    Clock &clock;
    /// The account's zone, in which "today" is told.
    std::function<QTimeZone()> timeZone;
    std::function<QString(const QString &key, const QString &english)> translate;
};
