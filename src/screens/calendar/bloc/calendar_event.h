/*
 * Carries what the calendar's view asks for to the component behind it, as plain values in one
 * variant, so a handler is picked by type. A toggle changes one entry of one filter list, while
 * ApplyFilters is a message of its own, sent by the adapter once the filter sheet closes; several
 * toggles thus lead to one application. Equality is by value for these types, except that a load
 * compares its project by key alone.
 */
#pragma once

#include "model/issue.h"
#include "model/issue_type.h"
#include "model/jira_user.h"
#include "model/priority.h"
#include "model/project.h"
#include "model/status.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// The project calendar's events.
namespace calendar {

/// The whole load; `isCreated` names the message that ends it (yes: created, no: scheduled).
struct GetIssues
{
    model::Project project;
    std::optional<bool> isCreated;
    bool operator==(const GetIssues &other) const
    {
        // Two loads of the same project are equal even if the name or id differs; an unset
        // isCreated is not equal to one that holds false.
        return project.key == other.project.key && isCreated == other.isCreated;
    }
};

struct ToggleAssignee
{
    model::JiraUser user;
    bool operator==(const ToggleAssignee &) const = default;
};

struct TogglePriority
{
    model::Priority priority;
    bool operator==(const TogglePriority &) const = default;
};

struct ToggleStatus
{
    model::Status status;
    bool operator==(const ToggleStatus &) const = default;
};

struct ToggleIssueType
{
    model::IssueType issueType;
    bool operator==(const ToggleIssueType &) const = default;
};

struct ApplyFilters
{
    bool operator==(const ApplyFilters &) const = default;
};

/// The shown month changed: its issues are searched again with the applied filters.
struct ShowMonth
{
    // The adapter sends the month's first day here.
    QDate month;
    bool operator==(const ShowMonth &) const = default;
};

struct SearchIssues
{
    QString query;
    bool operator==(const SearchIssues &) const = default;
};

struct CreateIssue
{
    QString summary;
    model::IssueType issueType;
    bool operator==(const CreateIssue &) const = default;
};

struct ScheduleIssues
{
    QList<model::IssuePtr> issues;
    QDate date;
    bool operator==(const ScheduleIssues &) const = default;
};

using CalendarEvent = std::variant<GetIssues, ToggleAssignee, TogglePriority, ToggleStatus, ToggleIssueType, ApplyFilters,
                                   ShowMonth, SearchIssues, CreateIssue, ScheduleIssues>;

} // namespace calendar
