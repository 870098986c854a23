#pragma once

#include "model/list_view/field_option.h"
#include "model/list_view/filter_data.h"
#include "model/list_view/jira_issue.h"
#include "model/list_view/jira_project_field.h"
#include "model/priority.h"
#include "model/project.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <variant>

// Named apart from the issue list's and the board's events of the same names, which share the app's library.
namespace cloud_list {

/// Loads the list, or reloads it: `isRefresh` keeps the loaded view (an inline
/// edit's reload), `showCurrentData` shows the held rows with `updatingIssue`
/// busy meanwhile.
struct GetIssueList
{
    std::optional<model::Project> project{};
    std::optional<QStringList> fieldIds{};
    bool saveFilters = false;
    bool isRefresh = false;
    bool showCurrentData = false;
    std::optional<QString> message{};
    std::optional<model::JiraIssue> updatingIssue{};
};

struct ToggleFieldSelection
{
    model::JiraProjectField field;
};

/// The shown fields in their new order.
struct ReorderFields
{
    QList<model::JiraProjectField> fields;
};

struct SelectGroupByField
{
    model::JiraProjectField field;
};

struct GroupIssues
{
};

struct SearchIssues
{
    QString query;
};

/// One change of the filter: toggles flip an option, values replace, clear flags empty.
struct UpdateFilterData
{
    std::optional<model::FilterUser> assignee;
    std::optional<model::FilterUser> reporter;
    std::optional<model::FilterUser> recentUser;
    std::optional<model::FilterLabel> label;
    std::optional<model::FilterIssueType> issueType;
    std::optional<model::FilterPriority> priority;
    std::optional<model::FilterStatus> status;
    model::FilterData::Changes changes;
};

struct CreateIssue
{
    QString summary;
    model::FilterIssueType issueType;
};

/// What an inline edit sets: a text (summary, a day as "yyyy-MM-dd"), a chosen
/// option, the ticked options, the ticked labels or a chosen priority.
using EditValue = std::variant<QString, model::FieldOption, QList<model::FieldOption>, QList<model::FilterLabel>,
                               model::FilterPriority>;

struct EditIssue
{
    model::JiraIssue issue;
    model::JiraField field;
    EditValue value;
    std::optional<model::Priority> priority;
};

/// No account id unassigns.
struct EditAssignee
{
    model::JiraIssue issue;
    std::optional<QString> accountId;
};

using CloudIssueListProjectViewModeEvent =
    std::variant<GetIssueList, ToggleFieldSelection, ReorderFields, SelectGroupByField, GroupIssues, SearchIssues,
                 UpdateFilterData, CreateIssue, EditIssue, EditAssignee>;

} // namespace cloud_list

using CloudIssueListProjectViewModeEvent = cloud_list::CloudIssueListProjectViewModeEvent;
