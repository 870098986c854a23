#pragma once

#include "model/boards/board.h"
#include "model/boards/board_column.h"
#include "model/boards/board_quick_filter.h"
#include "model/boards/sprint.h"

#include <variant>

// The events of the active board. They are plain records: every one reaches its handler. The
// issue lists and the issue details have events of the same names: these live in a namespace.

namespace board {

struct GetBoardData
{
    model::Board board;
};

struct SelectSprint
{
    model::Sprint sprint;
};

/// The board's quick filter tapped (the backlog has a namesake of its own).
struct SelectFilter
{
    model::BoardQuickFilter filter;
};

struct SearchText
{
    QString text;
};

/// The tablet layout shows the card's issue beside the board.
struct SetSecondPane
{
    QString issueKey;
};

struct HideSecondPane
{
};

struct StartDragging
{
    model::IssuePtr issue;
};

/// Reloads the whole board.
struct StopDragging
{
};

struct CancelDrag
{
};

struct ApplyTransition
{
    model::IssuePtr issue;
    model::Transitions transition;
    model::BoardColumn column;
};

/// The transition screen of a pending transition closed with success.
struct CompleteTransition
{
};

struct ApplyRanking
{
    model::IssuePtr anchorIssue;
    model::IssuePtr issue;
    bool moveToTop = false;
    bool moveToBottom = false;
};

struct AddOrRemoveFlag
{
    model::IssuePtr issue;
};

struct DeleteIssue
{
    model::IssuePtr issue;
};

/// The issue was edited elsewhere: its card is read again.
struct EditIssue
{
    model::IssuePtr issue;
};

struct WatchUnWatchIssue
{
    model::IssuePtr issue;
};

struct VoteUnvoteIssue
{
    model::IssuePtr issue;
};

} // namespace board

using BoardScreenEvent =
    std::variant<board::GetBoardData, board::SelectSprint, board::SelectFilter, board::SearchText, board::SetSecondPane,
                 board::HideSecondPane, board::StartDragging, board::StopDragging, board::CancelDrag,
                 board::ApplyTransition, board::CompleteTransition, board::ApplyRanking, board::AddOrRemoveFlag,
                 board::DeleteIssue, board::EditIssue, board::WatchUnWatchIssue, board::VoteUnvoteIssue>;
