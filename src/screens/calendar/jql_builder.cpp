/*
 * Assembles JQL text from clauses that can be joined by AND: one for the project and filters, one
 * for the shown days, one for undated issues. Field ids pass through fieldName before they enter a
 * date clause, and values go through Jql::quote. The date clauses come back in their own brackets,
 * so an OR within them cannot reach the clauses they are joined to, and come back empty when no
 * field is known, which a caller has to check before joining.
 */
#include "screens/calendar/jql_builder.h"

#include "network/extensions/jql.h"

#include <QRegularExpression>

namespace JqlBuilder {

namespace {

QString quotedList(const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << Jql::quote(value);
    return quoted.join(QStringLiteral(", "));
}

QString day(QDate date)
{
    return Jql::quote(date.toString(Qt::ISODate));
}

} // namespace

QString buildJql(const QStringList &assigneeIds, const QStringList &issueTypes, const QStringList &priorities,
                 const QString &projectKey, const QStringList &statuses)
{
    QStringList clauses{QStringLiteral("project = ") + Jql::quote(projectKey)};
    if (!statuses.isEmpty())
        clauses << QStringLiteral("status in (%1)").arg(quotedList(statuses));
    if (!assigneeIds.isEmpty()) {
        // The unassigned entry must stay unquoted, since quoting would make it an account id; "-1"
        // and "a1" become assignee in (Empty, "a1").
        QStringList assignees;
        for (const QString &id : assigneeIds)
            assignees << (id == unassignedId ? QStringLiteral("Empty") : Jql::quote(id));
        clauses << QStringLiteral("assignee in (%1)").arg(assignees.join(QStringLiteral(", ")));
    }
    if (!priorities.isEmpty())
        clauses << QStringLiteral("priority in (%1)").arg(quotedList(priorities));
    if (!issueTypes.isEmpty())
        clauses << QStringLiteral("issuetype in (%1)").arg(quotedList(issueTypes));
    return clauses.join(QStringLiteral(" AND "));
}

QString fieldName(const QString &fieldId)
{
    // The anchors make the pattern cover the whole id, so an id with anything after the digits is
    // not reduced to its number.
    static const QRegularExpression custom(QStringLiteral("^customfield_([0-9]+)$"));
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (fieldId.isEmpty())
        return {};
    if (const QRegularExpressionMatch match = custom.match(fieldId); match.hasMatch())
        return QStringLiteral("cf[%1]").arg(match.captured(1));
    if (plain.match(fieldId).hasMatch())
        return fieldId;
    return Jql::quote(fieldId);
}

QString overlapping(const QString &startFieldId, const QString &endFieldId, QDate first, QDate last)
{
    const QString start = fieldName(startFieldId);
    const QString end = fieldName(endFieldId);
    const auto within = [&](const QString &field) {
        // The values are put in by one arg call, so a percent sign inside a quoted field name is
        // not taken for a place marker.
        return QStringLiteral("%1 >= %2 AND %1 <= %3").arg(field, day(first), day(last));
    };
    if (start.isEmpty() && end.isEmpty())
        return {};
    // Two ids that name one field need a single range; the same holds when one of them is missing.
    if (start.isEmpty() || start == end)
        return QLatin1Char('(') + within(end) + QLatin1Char(')');
    // For 1 to 31 March, an issue from 20 February to 5 March matches because it starts by the
    // 31st and ends after the 1st. One that started on 20 February and has no end does not, as its
    // single day lies outside.
    if (end.isEmpty())
        return QLatin1Char('(') + within(start) + QLatin1Char(')');
    // A span that starts by the last day and ends on or after the first; an
    // issue with one date stands on that day.
    return QStringLiteral("((%1 <= %3 AND (%2 >= %4 OR (%2 is EMPTY AND %1 >= %4))) OR (%1 is EMPTY AND %5))")
        .arg(start, end, day(last), day(first), within(end));
}

QString unscheduled(const QString &startFieldId, const QString &endFieldId)
{
    QStringList empty;
    // The containment check keeps a field used for both dates from being asked for twice.
    for (const QString &field : {fieldName(startFieldId), fieldName(endFieldId)}) {
        if (!field.isEmpty() && !empty.contains(field + QStringLiteral(" is EMPTY")))
            empty << field + QStringLiteral(" is EMPTY");
    }
    return empty.isEmpty() ? QString() : QLatin1Char('(') + empty.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

} // namespace JqlBuilder
