#pragma once

#include <QString>

namespace model {
struct InstanceField;
}

/// The kind of view an issue field gets on the details screen and the cards. The values keep
/// their indices: the view table and stored kinds count on them.
enum class IssueFieldType {
    string = 0,
    number,
    array,
    datetime,
    resolution,
    option_with_child,
    any,
    sd_approvals,
    sd_servicelevelagreement,
    option,
    date,
    user,
    progress,
    votes,
    issuetype,
    project,
    watches,
    timetracking,
    version,
    comments_page,
    account,
    team,
    priority,
    status_category,
    sd_request_language,
    related_articles,
    slas,
    /// No schema maps to the three unmapped kinds; they hold their indices.
    unmapped_27,
    security,
    unmapped_29,
    issues_in_epic,
    custom_string,
    customer_request,
    script_runner,
    status,
    unmapped_35,
    stagil_table,
    url,
    jira_attaced_forms,
};

/// The custom key of the attached-forms entry the details component adds itself.
inline constexpr const char *attachedFormsCustomKey = "com.torvale.jira.attached.forms";

/// The kind of a field: its custom key first (exact), then its type (case-free); anything
/// else, no schema included, is a text.
IssueFieldType getIssueFieldType(const model::InstanceField &field);

/// "IssueFieldType." and the value's name.
QString toString(IssueFieldType type);
