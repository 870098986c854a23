#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

/// The calendar's searches as JQL. Every value from outside (the project key,
/// names, account ids, field ids) goes in as one quoted literal or a checked
/// field name, so none can add a clause.
namespace JqlBuilder {

/// The assignee id of the "Unassigned" entry.
inline const QString unassignedId = QStringLiteral("-1");

/// The project clause and one clause per non-empty selection, joined by
/// " AND ". Assignees are account ids (display names repeat); the
/// "Unassigned" entry ("-1") is the bare word Empty.
QString buildJql(const QStringList &assigneeIds, const QStringList &issueTypes, const QStringList &priorities,
                 const QString &projectKey, const QStringList &statuses);

/// A field as JQL names it: "customfield_10015" as cf[10015], a plain name
/// ("duedate") as it is, anything else quoted; empty for no field.
QString fieldName(const QString &fieldId);

/// The issues whose span overlaps the days `first` to `last`: the start
/// field's day up to the end field's, a missing one standing for the other.
/// Empty when neither field is known.
QString overlapping(const QString &startFieldId, const QString &endFieldId, QDate first, QDate last);

/// The issues with neither date; empty when neither field is known (every issue is).
QString unscheduled(const QString &startFieldId, const QString &endFieldId);

} // namespace JqlBuilder
