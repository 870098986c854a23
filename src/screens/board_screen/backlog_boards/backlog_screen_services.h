#pragma once

#include "model/boards/board.h"

#include <QString>
#include <QTimeZone>

#include <functional>

class AnalyticsManager;
class ApiService;
class BacklogBoardBloc;
class BoardScreenBloc;
class Clock;
class Dialogs;
class Navigator;
class SharedPreferenceWrapper;
class Toasts;

/// What the backlog screen, the sprint forms and the sprint sheets work with.
struct BacklogScreenServices
{
    BacklogBoardBloc &backlog;
    BoardScreenBloc &board;
    ApiService &api;
    Navigator &navigator;
    Dialogs &dialogs;
    Toasts &toasts;
    AnalyticsManager &analytics;
    SharedPreferenceWrapper &preferences;
    const Clock &clock;
    /// The signed-in account's time zone: sprint dates are its wall-clock times.
    std::function<QTimeZone()> zone;
    /// The signed-in account's base URL; empty when none is signed in.
    std::function<QString()> baseUrl;
    std::function<void(const QString &text)> copyToClipboard;
    /// Opens the home shell's sheet.
    std::function<void()> showHomeSheet;
    /// Shows the board's active view as the home content.
    std::function<void(const model::Board &board)> showBoardView;
    std::function<QString(const QString &key, const QString &english)> translate;
};
