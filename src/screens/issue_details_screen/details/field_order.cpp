/*
 * Decides where each field of an issue stands. orderKeys joins the fixed keys with the server's,
 * and position looks a field up in the list it is given, so positions compare only when taken from
 * the same list.
 */
#include "screens/issue_details_screen/details/field_order.h"

namespace field_order {

const QStringList &defaultKeys()
{
    // Built on the first call and shared afterwards; orderKeys appends to a copy, leaving this
    // list unchanged.
    static const QStringList keys{
        QStringLiteral("summary"),        QStringLiteral("decision"),   QStringLiteral("status"),
        QStringLiteral("description"),    QStringLiteral("parent"),     QStringLiteral("slas"),
        QStringLiteral("project"),        QStringLiteral("issuetype"),  QStringLiteral("priority"),
        QStringLiteral("assignee"),       QStringLiteral("reporter"),   QStringLiteral("duedate"),
        QStringLiteral("attachment"),     QStringLiteral("subtasks"),   QStringLiteral("watches"),
        QStringLiteral("votes"),          QStringLiteral("related_articles"), QStringLiteral("timetracking"),
        QStringLiteral("issuelinks"),     QStringLiteral("created"),    QStringLiteral("updated"),
        QStringLiteral("resolutiondate"), QStringLiteral("resolution"), QStringLiteral("issues_in_epic"),
    };
    return keys;
}

QStringList orderKeys(const std::optional<model::IssueDetailsSorting> &serverOrder)
{
    QStringList keys = defaultKeys();
    if (!serverOrder)
        return keys;
    for (const QString &id : serverOrder->data) {
        // A server order of "status", "customfield_1", "customfield_1" adds one key, at index 24:
        // the server cannot move a default key, and repeats are dropped.
        if (!keys.contains(id))
            keys << id;
    }
    return keys;
}

std::optional<qint64> position(const QStringList &keys, const QString &fieldId, bool cloud)
{
    const qsizetype at = keys.indexOf(fieldId);
    if (at >= 0)
        return at;
    // Unlisted fields share one position: with 26 keys each gets 26, so the order among them is
    // left to the caller.
    if (cloud)
        return keys.size();
    return std::nullopt;
}

} // namespace field_order
