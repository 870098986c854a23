#pragma once

#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_event.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_state.h"

#include "model/list_view/jira_available_fields_response.h"

#include <boost/json/value.hpp>

/// The rules of the list view's component that need no request.
namespace list_view_rules {

/// The rows in groups by the field: status, assignee and priority by their
/// names (with a title for none), every other field in one "Other" group.
/// Groups keep the order their titles first occur in, rows their list order.
GroupedIssues groupIssuesByField(const QList<model::JiraIssue> &issues, const model::JiraProjectField &groupByField);

/// Each field once, as first offered by any issue type, gathering the options
/// the later issue types add to it.
QList<model::JiraProjectField> getUniqueProjectFields(const model::JiraAvailableFieldsResponse &answer);

/// The first field of the issue with that id, or none.
const model::JiraField *fieldOf(const model::JiraIssue &issue, const QString &fieldId);
/// The text of the issue's "issuekey" field; empty when missing.
QString issueKey(const model::JiraIssue &issue);
/// The rank text that orders the row: "0" without a rank field or value.
QString rankOf(const model::JiraIssue &issue);

/// Sorts the rows by rank, stably: rows whose ranks do not compare keep their order.
void sortByRank(QList<model::JiraIssue> &issues);

/// The rows whose key or summary holds the query, ignoring case.
QList<model::JiraIssue> search(const QList<model::JiraIssue> &issues, const QString &query);

/// What an inline edit writes for the field: a select's option as
/// {"value", "id"}, check-box options as a list of those, labels and a
/// priority by their names (a term written as a JQL literal unquoted), else
/// the text as it is.
boost::json::value editValue(const cloud_list::EditIssue &edit);

/// The labels the labels sheet sets: the ticked offered labels in their order,
/// then the issue's labels that the sheet did not offer, which it cannot untick.
QList<model::FilterLabel> labelsToSet(const QStringList &issueLabels, const QList<model::FilterLabel> &offered);

/// The filter with each option's chosen flag taken from the stored filter's
/// option of the same term (an option the stored one lacks keeps its own), and
/// the stored switches and dates.
model::FilterData withStoredChoices(const model::FilterData &fresh, const model::FilterData &stored);

/// The filter after one change: the toggled option of each list flipped, then
/// the values and clear flags applied.
model::FilterData updated(const model::FilterData &filter, const cloud_list::UpdateFilterData &change);

} // namespace list_view_rules
