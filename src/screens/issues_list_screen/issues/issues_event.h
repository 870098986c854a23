#pragma once

#include "local_data/preferences/preference_records.h"
#include "model/instance_field.h"
#include "model/issue.h"
#include "model/jira_user.h"
#include "model/queue/queue.h"
#include "model/status.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// Loads the first page of a list (also on pull to refresh and when a queue is picked).
struct GetIssues
{
    std::optional<QString> jql;
    QString title;
    std::optional<model::Queue> queue;
    bool isRefresh = false;
    bool isAdvancedSearch = false;
    bool isEmbedded = false;
    std::optional<QString> projectId;
    /// The project's type when the opener has read the project already: the list reads it no more.
    std::optional<QString> projectTypeKey;
    bool operator==(const GetIssues &) const = default;
};

struct SelectIssue
{
    model::IssuePtr issue;
    bool operator==(const SelectIssue &) const = default;
};

struct UnselectIssue
{
    bool operator==(const UnselectIssue &) const = default;
};

/// Appends the next page while the list has more.
struct GetMoreIssues
{
    bool operator==(const GetMoreIssues &) const = default;
};

struct WatchIssue
{
    model::IssuePtr issue;
    bool operator==(const WatchIssue &) const = default;
};

struct VoteForAnIssue
{
    model::IssuePtr issue;
    bool operator==(const VoteForAnIssue &) const = default;
};

struct UpdateAssignee
{
    model::IssuePtr issue;
    model::JiraUser user;
    bool operator==(const UpdateAssignee &other) const { return issue == other.issue && user == other.user; }
};

struct DeleteIssue
{
    model::IssuePtr issue;
    bool operator==(const DeleteIssue &) const = default;
};

/// Reloads one issue after an edit elsewhere.
struct EditIssue
{
    model::IssuePtr issue;
    bool operator==(const EditIssue &) const = default;
};

struct UpdateStatus
{
    model::IssuePtr issue;
    model::Status status;
    bool operator==(const UpdateStatus &) const = default;
};

/// The issue the details page closed with.
struct UpdateIssueDetails
{
    model::IssuePtr issue;
    bool operator==(const UpdateIssueDetails &) const = default;
};

/// A changed issue from the details pane beside the list.
struct UpdateIssue
{
    model::IssuePtr issue;
    bool operator==(const UpdateIssue &) const = default;
};

/// Saves the list's JQL as a favourite filter.
struct CreateFilter
{
    QString name;
    bool operator==(const CreateFilter &) const = default;
};

/// Sorts by the fields, highest priority first.
struct SortIssuesMulti
{
    QList<model::InstanceField> sorters;
    bool operator==(const SortIssuesMulti &) const = default;
};

struct SearchForIssues
{
    /// Trimmed, not empty.
    QString text;
    bool operator==(const SearchForIssues &) const = default;
};

struct ClearSearch
{
    bool operator==(const ClearSearch &) const = default;
};

struct ChangeView
{
    stored::IssueListViewEnum viewType = stored::IssueListViewEnum::roomy;
    bool operator==(const ChangeView &) const = default;
};

/// Shows or hides a field on the cards.
struct ToggleDisplayFields
{
    model::InstanceField field;
    bool operator==(const ToggleDisplayFields &) const = default;
};

struct ClearSort
{
    bool operator==(const ClearSort &) const = default;
};

using IssuesEvent = std::variant<GetIssues, SelectIssue, UnselectIssue, GetMoreIssues, WatchIssue, VoteForAnIssue,
                                 UpdateAssignee, DeleteIssue, EditIssue, UpdateStatus, UpdateIssueDetails, UpdateIssue,
                                 CreateFilter, SortIssuesMulti, SearchForIssues, ClearSearch, ChangeView,
                                 ToggleDisplayFields, ClearSort>;
