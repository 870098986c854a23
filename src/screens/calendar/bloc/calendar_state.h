#pragma once

#include "model/issue_list.h"
#include "model/issue_type.h"
#include "model/jira_user.h"
#include "model/priority.h"
#include "model/status.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// The project calendar's states.
namespace calendar {

/// Nothing to show yet: a load or a search runs.
struct CalendarInitial
{
    bool operator==(const CalendarInitial &) const = default;
};

struct CalendarLoaded
{
    /// The shown month's issues (narrowed by the text search).
    model::IssueList issues;
    QList<model::JiraUser> users;
    QList<model::Status> statuses;
    QList<model::Priority> priorities;
    /// The project's issues with neither date.
    QList<model::IssuePtr> unscheduledIssues;
    QList<model::IssueType> issueTypes;
    /// A create or a schedule runs, or a toggle is being taken.
    bool isLoading = false;
    std::optional<QString> message;
    /// The month the issues are of (its first day).
    QDate month;
    /// Counts the component's loaded states, so that each one is delivered.
    quint64 revision = 0;

    bool operator==(const CalendarLoaded &other) const
    {
        return isLoading == other.isLoading && message == other.message && revision == other.revision;
    }
};

using CalendarState = std::variant<CalendarInitial, CalendarLoaded>;

} // namespace calendar
