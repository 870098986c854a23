#pragma once

#include "model/list_view/filter_data.h"
#include "model/list_view/jira_issue_list.h"
#include "model/list_view/jira_project_field.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

/// Nothing loaded yet, or a full reload running.
struct CloudIssueListProjectViewModeInitial
{
    bool operator==(const CloudIssueListProjectViewModeInitial &) const = default;
};

/// The groups of the list: titles in the order they first occur, each with its rows.
using GroupedIssues = QList<std::pair<QString, QList<model::JiraIssue>>>;

struct CloudIssueListProjectViewModeLoaded
{
    bool isLoading = false;
    bool isCreateIssueVisible = false;
    model::JiraIssueList issues;
    std::optional<model::JiraIssue> updatingIssue;
    model::FilterData filterData;
    QList<model::JiraProjectField> fields;
    std::optional<model::JiraProjectField> groupByField;
    std::optional<GroupedIssues> groupedIssues;
    std::optional<QString> message;
    /// The list request of a reload failed with this message: the rows are
    /// the list held before it, and the screen offers to load again.
    std::optional<QString> failure;
    /// Counts the component's emissions. The records compare by id only and the
    /// filter not at all, so two states are told apart by this: a reload whose
    /// flags match the state before still reaches the screen.
    quint64 revision = 0;

    bool operator==(const CloudIssueListProjectViewModeLoaded &other) const
    {
        return revision == other.revision && isLoading == other.isLoading
               && isCreateIssueVisible == other.isCreateIssueVisible;
    }
};

/// The first load failed: nothing to show but the site's message and a retry.
struct CloudIssueListProjectViewModeFailed
{
    QString message;
    bool operator==(const CloudIssueListProjectViewModeFailed &) const = default;
};

using CloudIssueListProjectViewModeState =
    std::variant<CloudIssueListProjectViewModeInitial, CloudIssueListProjectViewModeLoaded,
                 CloudIssueListProjectViewModeFailed>;
