#pragma once

#include "model/list_view/field_option.h"
#include "model/list_view/filter_data.h"
#include "model/list_view/jira_issue.h"
#include "model/list_view/jira_project_field.h"

#include <QList>
#include <QString>

#include <optional>

/// What the list's sheets offer and mark, from the component's state alone.
namespace sheet_rows {

/// The column sheet's two groups: the shown fields and the others, in the
/// fields' order, each narrowed to the names holding the search text.
struct FieldGroups
{
    QList<model::JiraProjectField> shown;
    QList<model::JiraProjectField> available;
    qsizetype shownCount = 0;
    qsizetype availableCount = 0;
};
FieldGroups fieldGroups(const QList<model::JiraProjectField> &fields, const QString &search);

/// The displayed shown fields after a drag from one place to another.
QList<model::JiraProjectField> moved(QList<model::JiraProjectField> shown, int from, int to);

/// The first project field with the id, or none.
std::optional<model::JiraProjectField> projectField(const QList<model::JiraProjectField> &fields, const QString &id);

/// A ring on a toolbar avatar: its own mark in the recent list, else the
/// chosen assignee option equal to it; a user the assignees lack has none.
bool ringed(const model::FilterUser &recent, const std::optional<QList<model::FilterUser>> &assignees);

/// The offered rows of an edit sheet and the chosen ones.
template<typename Option>
struct Offer
{
    QList<Option> options;
    /// One-choice sheets: the chosen row, -1 for none.
    int chosen = -1;
};

/// The assignee sheet: the filter's users with "Unassigned" first unless
/// offered; the issue's assignee chosen, "Unassigned" when it has none.
Offer<model::FilterUser> assigneeOffer(const std::optional<QList<model::FilterUser>> &assignees,
                                       const model::JiraIssue &issue);
/// The priority sheet: the filter's priorities; the issue's one chosen by name.
Offer<model::FilterPriority> priorityOffer(const std::optional<QList<model::FilterPriority>> &priorities,
                                           const model::JiraIssue &issue);
/// The select sheet: the project field's options; the last whose value is the field's chosen.
Offer<model::FieldOption> selectOffer(const QList<model::JiraProjectField> &fields, const model::JiraField &field);
/// The check-box sheet: the project field's options, ticked when the field holds their value.
Offer<model::FieldOption> checkboxOffer(const QList<model::JiraProjectField> &fields, const model::JiraField &field);
/// The labels sheet: the filter's labels, ticked when the issue holds their name.
Offer<model::FilterLabel> labelsOffer(const std::optional<QList<model::FilterLabel>> &labels,
                                      const model::JiraIssue &issue);

/// Quick create sends only a summary with something besides blanks.
bool sendable(const QString &summary);

} // namespace sheet_rows
