#pragma once

#include "model/boards/board_quick_filter.h"
#include "model/boards/sprint.h"

#include <QHash>
#include <QList>

#include <optional>
#include <variant>

struct BacklogBoardInitial
{
    bool operator==(const BacklogBoardInitial &) const = default;
};

/// A later load runs.
struct BacklogBoardLoading
{
    bool operator==(const BacklogBoardLoading &) const = default;
};

/// The backlog's lists, the Backlog entry (id -1) first.
struct BacklogBoardLoaded
{
    bool isDragging = false;
    QList<model::Sprint> sprints;
    QList<model::BoardQuickFilter> quickFilters;
    bool hasSecondPane = false;
    /// The issue the second pane shows.
    QString secondPaneIssueKey;
    /// Progress over the lists.
    bool isLoading = false;
    model::IssuePtr draggedIssue;
    /// An error to show once, in an alert.
    std::optional<QString> message;
    model::IssuePtr secondPaneIssue;
    /// The backlog is in, the sprints' issues are not yet.
    bool isLoadingSprints = false;
    /// The board whose backlog the lists are (-1 before any): a screen of another board waits
    /// for its own.
    qint64 boardId = -1;
    /// The sprints whose issues could not be read, by id, with the site's message.
    QHash<qint64, QString> failedLists;

    /// Sees each list's issues and count, not only its id: a change of one list's cards is a
    /// new state.
    bool operator==(const BacklogBoardLoaded &other) const;
};

using BacklogBoardState = std::variant<BacklogBoardInitial, BacklogBoardLoading, BacklogBoardLoaded>;
