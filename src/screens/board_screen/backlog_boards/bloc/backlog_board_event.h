#pragma once

#include "model/boards/board.h"
#include "model/boards/board_quick_filter.h"
#include "model/boards/sprint.h"

#include <variant>

// The events of a board's backlog.

struct GetBacklogBoardData
{
    model::Board board;
};

namespace backlog {
/// A quick filter tapped in the backlog (the active board has a namesake of its own).
struct SelectFilter
{
    model::BoardQuickFilter filter;
};
} // namespace backlog

struct SearchBacklogText
{
    QString text;
};

struct StartBacklogDragging
{
    model::IssuePtr issue;
};

struct CancelBacklogDrag
{
};

/// The tablet layout shows the card's issue beside the lists.
struct SetBacklogSecondPane
{
    model::IssuePtr issue;
};

struct HideBacklogSecondPane
{
};

/// The card dropped on a list: the Backlog entry (id -1) or a sprint.
struct ApplyBacklogDrag
{
    model::IssuePtr issue;
    model::Sprint sprint;
};

/// The card dropped below `anchorIssue`, or sent to the top or the bottom of its list.
struct ApplyBacklogRanking
{
    model::IssuePtr issue;
    model::IssuePtr anchorIssue;
    bool moveToTop = false;
    bool moveToBottom = false;
};

struct AddOrRemoveFlagBacklog
{
    model::IssuePtr issue;
};

struct DeleteIssueBacklog
{
    model::IssuePtr issue;
};

struct VoteUnvoteBacklogIssue
{
    model::IssuePtr issue;
};

struct WatchUnWatchBacklogIssue
{
    model::IssuePtr issue;
};

/// The user came back from editing or viewing the issue: its card is read again.
struct EditBacklogIssue
{
    model::IssuePtr issue;
};

using BacklogBoardEvent =
    std::variant<GetBacklogBoardData, backlog::SelectFilter, SearchBacklogText, StartBacklogDragging, CancelBacklogDrag,
                 SetBacklogSecondPane, HideBacklogSecondPane, ApplyBacklogDrag, ApplyBacklogRanking,
                 AddOrRemoveFlagBacklog, DeleteIssueBacklog, VoteUnvoteBacklogIssue, WatchUnWatchBacklogIssue,
                 EditBacklogIssue>;
