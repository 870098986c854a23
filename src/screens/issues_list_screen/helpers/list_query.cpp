/*
 * Takes a JQL apart into filter, search and ordering, puts it together again, and builds the
 * clauses that go into those parts. Splitting relies on Jql::orderByPosition, and compose is the
 * one place where the parts are joined. For sorting, buildOrderByClause picks a name for each
 * field through sortKey and passes it through quoteIfNeeded before joining the keys.
 */
#include "screens/issues_list_screen/helpers/list_query.h"

#include "network/extensions/jql.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// One group captures per match: 1 for a bare key, 2 for single quotes, 3 for double quotes. Only
// the third form takes backslash escapes, so only its text needs unescapedJql.
const QRegularExpression &projectClause()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\bproject\s*=\s*(?:([A-Za-z0-9_-]+)|'([^']+)'|"((?:[^"\\]|\\.)+)"))re"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString unescapedJql(const QString &quoted)
{
    QString plain;
    plain.reserve(quoted.size());
    // Each backslash is dropped and the character after it kept as it is, so a\"b becomes a"b and
    // a doubled backslash becomes one. A lone backslash at the very end stays.
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == QLatin1Char('\\') && i + 1 < quoted.size())
            ++i;
        plain += quoted[i];
    }
    return plain;
}
} // namespace

ListQuery ListQuery::fromJql(const QString &jql)
{
    const qsizetype at = Jql::orderByPosition(jql);
    if (at < 0)
        return {jql.trimmed(), {}, {}};
    return {jql.left(at).trimmed(), {}, jql.mid(at).trimmed()};
}

QString ListQuery::compose() const
{
    // AND binds tighter than OR: filter "a = 1 OR b = 2" with search "c = 3" becomes "(a = 1 OR b
    // = 2) AND c = 3".
    QString where = filter;
    if (!search.isEmpty())
        where = filter.isEmpty() ? search : QLatin1Char('(') + filter + QStringLiteral(") AND ") + search;
    if (orderBy.isEmpty())
        return where;
    return where.isEmpty() ? orderBy : where + QLatin1Char(' ') + orderBy;
}

namespace ListJql {

QString stripOrderBy(const QString &jql)
{
    return ListQuery::fromJql(jql).filter;
}

QString unresolvedOnly(const QString &jql)
{
    // A search already composed into the JQL is part of the filter after the split, so the search
    // slot is free. "project = A order by created" becomes "(project = A) AND resolution is EMPTY
    // order by created".
    ListQuery query = ListQuery::fromJql(jql);
    query.search = QStringLiteral("resolution is EMPTY");
    return query.compose();
}

QString sortKey(const model::InstanceField &field)
{
    static const QRegularExpression customClause(QStringLiteral(R"(^cf\[\d+\]$)"));
    static const QRegularExpression customId(QStringLiteral(R"(^customfield_(\d+)$)"));
    // All clause names are tried for the cf[N] form before any other is taken, so "Story Points",
    // "cf[10016]" gives cf[10016].
    for (const QString &clause : field.clauseNames) {
        if (customClause.match(clause).hasMatch())
            return clause;
    }
    for (const QString &clause : field.clauseNames) {
        if (!clause.trimmed().isEmpty())
            return clause;
    }
    if (field.id && !field.id->isEmpty()) {
        if (const auto match = customId.match(*field.id); match.hasMatch())
            return QStringLiteral("cf[") + match.captured(1) + QLatin1Char(']');
        return *field.id;
    }
    return field.name.value_or(QString());
}

QString quoteIfNeeded(const QString &name)
{
    static const QRegularExpression bare(QStringLiteral(R"(^(?:[A-Za-z0-9_]+|cf\[\d+\])$)"));
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("created");
    return bare.match(trimmed).hasMatch() ? trimmed : Jql::quote(trimmed);
}

QString buildOrderByClause(const QList<model::InstanceField> &fields)
{
    QList<model::InstanceField> chosen;
    std::copy_if(fields.begin(), fields.end(), std::back_inserter(chosen),
                 [](const model::InstanceField &field) { return field.chosen.value_or(false); });
    if (chosen.isEmpty())
        return QStringLiteral("ORDER BY created");
    std::stable_sort(chosen.begin(), chosen.end(), [](const model::InstanceField &a, const model::InstanceField &b) {
        // A missing order counts as 0 and so sorts before fields numbered from 1.
        const int orderA = a.order.value_or(0);
        const int orderB = b.order.value_or(0);
        if (orderA != orderB)
            return orderA < orderB;
        return a.name.value_or(QString()) < b.name.value_or(QString());
    });
    QStringList keys;
    for (const auto &field : chosen)
        keys << quoteIfNeeded(sortKey(field)) + (field.asc.value_or(false) ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    return QStringLiteral("ORDER BY ") + keys.join(QStringLiteral(", "));
}

QString keyClause(const QString &text)
{
    return QStringLiteral("key = ") + Jql::quote(text);
}

QString textClause(const QString &text)
{
    return QStringLiteral("text ~ ") + Jql::quote(text);
}

std::optional<QString> extractProject(const QString &jql)
{
    const auto match = projectClause().match(jql);
    if (!match.hasMatch())
        return std::nullopt;
    if (match.hasCaptured(1))
        return match.captured(1);
    if (match.hasCaptured(2))
        return match.captured(2);
    return unescapedJql(match.captured(3));
}

} // namespace ListJql
