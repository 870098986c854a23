#pragma once

#include "model/boards/board.h"
#include "model/issue.h"
#include "screens/board_screen/active_boards/bloc/board_screen_event.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_event.h"

#include <QCoroTask>
#include <QVariantMap>

#include <functional>

struct IssueActionServices;

/// What a board or backlog card's actions reach: the issue actions' services
/// (screens, sheets, clipboard, the account's HTTP service) and the two
/// app-wide board components their follow-ups go to (`toBoard` adds an event
/// to the active board's, `toBacklog` to the backlog's). The app registers
/// one in its service scope.
struct BoardCardActionServices
{
    IssueActionServices &actions;
    std::function<void(BoardScreenEvent)> toBoard;
    std::function<void(BacklogBoardEvent)> toBacklog;
};

/// The action menu of one board or backlog card.
namespace board_card_actions {

/// Shows the board-card form of the issue's action sheet and carries the chosen
/// entry out: screens open through the issue actions, follow-ups go to the
/// backlog component when `isBacklog` is set, else to the active board's.
/// `board` is the card's board (an empty one when it has none). Completes
/// once the action and its follow-up are done; run it through the caller's
/// counted tasks, so that a card gone meanwhile is safe.
QCoro::Task<> showActions(BoardCardActionServices &services, model::Board board, bool isBacklog, model::IssuePtr issue);

/// The sheet alone: {"result": action key}, or empty when it was dismissed.
QCoro::Task<QVariantMap> boardCardActionsSheet(IssueActionServices &services, model::IssuePtr issue);

/// Carries out an entry already chosen ({"result": action key}).
QCoro::Task<> carryOutAction(BoardCardActionServices &services, QVariantMap chosen, model::Board board, bool isBacklog,
                             model::IssuePtr issue);

} // namespace board_card_actions
