#pragma once

#include <QString>
#include <QTimeZone>

#include <functional>

class Clock;
class Dialogs;
class LogWorkBloc;
class Navigator;

/// What the Log Work screen reaches: the app-wide component, the screens, the
/// alerts, the clock and the account's time zone.
struct LogWorkServices
{
    std::function<LogWorkBloc &()> logWork;
    Navigator &navigator;
    Dialogs &dialogs;
    Clock &clock;
    std::function<QTimeZone()> zone;
    std::function<QString(const QString &key, const QString &english)> translate;
};
