#pragma once

#include "model/boards/board.h"
#include "model/boards/board_column.h"
#include "model/boards/board_quick_filter.h"
#include "model/boards/sprint.h"

#include <variant>

// The events of the active board. They are plain records: every one reaches its handler.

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

using BoardScreenEvent =
    std::variant<GetBoardData, SelectSprint, SelectFilter, SearchText, SetSecondPane, HideSecondPane, StartDragging,
                 StopDragging, CancelDrag, ApplyTransition, CompleteTransition, ApplyRanking, AddOrRemoveFlag,
                 DeleteIssue, EditIssue, WatchUnWatchIssue, VoteUnvoteIssue>;
