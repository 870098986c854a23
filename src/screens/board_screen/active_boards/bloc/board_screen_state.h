#pragma once

#include "core/bloc/state_identity.h"
#include "model/boards/board_column.h"
#include "model/boards/board_quick_filter.h"
#include "model/boards/sprint.h"

#include <QList>

#include <optional>
#include <variant>

struct BoardScreenInitial
{
    bool operator==(const BoardScreenInitial &) const = default;
};

/// A load runs.
struct BoardScreenLoading : StateIdentity
{
    TRELLIQ_IDENTITY_STATE(BoardScreenLoading)
};

/// The board to show. Loaded states compare by identity: every one reaches the view, also when
/// its columns changed in place.
struct BoardScreenLoaded : StateIdentity
{
    QList<model::BoardColumn> columns;
    QList<model::BoardQuickFilter> quickFilters;
    QList<model::Sprint> sprints;
    /// Progress over the board.
    bool isLoading = false;
    /// With `draggedIssue`: the columns that accept the drop are targets.
    bool isDragging = false;
    model::IssuePtr draggedIssue;
    /// The view opens the transition screen for `draggedIssue` and this transition.
    std::optional<model::Transitions> transition;
    /// An error to show in an alert.
    std::optional<QString> message;
    bool hasSecondPane = false;
    /// The issue the second pane shows.
    QString secondPaneIssueKey;
    TRELLIQ_IDENTITY_STATE(BoardScreenLoaded)
};

using BoardScreenState = std::variant<BoardScreenInitial, BoardScreenLoading, BoardScreenLoaded>;
