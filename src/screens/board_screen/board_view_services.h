#pragma once

#include "model/boards/board.h"
#include "model/boards/sprint.h"
#include "model/issue.h"

#include <QCoroTask>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <functional>

class AnalyticsManager;
class ApiService;
class BacklogBoardBloc;
class BoardScreenBloc;
class Clock;
class Dialogs;
class Navigator;

/// What the board's views reach: the app-wide board and backlog components and the app's
/// services, with the ways into the home shell and the card and sprint sheets.
struct BoardViewServices
{
    BoardScreenBloc &board;
    BacklogBoardBloc &backlog;
    Navigator &navigator;
    Dialogs &dialogs;
    ApiService &api;
    AnalyticsManager &analytics;
    /// Holds, throttles and the card drag's timing.
    Clock &clock;
    /// The signed-in site is Jira Cloud.
    std::function<bool()> cloud;
    /// The home shell shows this screen with these arguments as its content.
    std::function<void(const QString &screen, const QVariantMap &arguments)> showHomePage;
    std::function<void()> showHomeSheet;
    /// The card's actions sheet (a card of the backlog when `isBacklog`) and the chosen action;
    /// the frame runs it through its counted tasks.
    std::function<QCoro::Task<>(const model::Board &board, bool isBacklog, const model::IssuePtr &issue)> showActions;
    /// The sprint chip's sheet of the board's sprints.
    std::function<void()> showSprints;
    /// A sprint section's actions sheet.
    std::function<void(const model::Board &board, const model::Sprint &sprint)> showSprintActions;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// The account's time zone: the sprints' days are its days, as in the sprint forms.
    std::function<QTimeZone()> zone;
};
