#pragma once

#include <QString>
#include <QTimeZone>

#include <functional>

class ApiService;
class Clock;
class Dialogs;
class Navigator;

/// What the project calendar reaches.
struct CalendarServices
{
    ApiService &api;
    Navigator &navigator;
    Dialogs &dialogs;
    Clock &clock;
    /// The account's zone: the calendar's days are its days.
    std::function<QTimeZone()> zone;
};
