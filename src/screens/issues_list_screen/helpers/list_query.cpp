#include "screens/issues_list_screen/helpers/list_query.h"

#include "network/extensions/jql.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
bool isJqlWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The length of the ORDER BY keywords starting at `at`, or 0.
qsizetype orderByKeywordsAt(const QString &jql, qsizetype at)
{
    static const QString order = QStringLiteral("order");
    static const QString by = QStringLiteral("by");
    if (at > 0 && isJqlWordChar(jql[at - 1]))
        return 0;
    if (QStringView(jql).mid(at, order.size()).compare(order, Qt::CaseInsensitive) != 0)
        return 0;
    qsizetype next = at + order.size();
    const qsizetype blanks = next;
    while (next < jql.size() && jql[next].isSpace())
        ++next;
    if (next == blanks || QStringView(jql).mid(next, by.size()).compare(by, Qt::CaseInsensitive) != 0)
        return 0;
    next += by.size();
    if (next < jql.size() && isJqlWordChar(jql[next]))
        return 0;
    return next - at;
}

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
    const qsizetype at = ListJql::orderByPosition(jql);
    if (at < 0)
        return {jql.trimmed(), {}, {}};
    return {jql.left(at).trimmed(), {}, jql.mid(at).trimmed()};
}

QString ListQuery::compose() const
{
    QString where = filter;
    if (!search.isEmpty())
        where = filter.isEmpty() ? search : QLatin1Char('(') + filter + QStringLiteral(") AND ") + search;
    if (orderBy.isEmpty())
        return where;
    return where.isEmpty() ? orderBy : where + QLatin1Char(' ') + orderBy;
}

namespace ListJql {

qsizetype orderByPosition(const QString &jql)
{
    QChar quote;
    for (qsizetype i = 0; i < jql.size(); ++i) {
        const QChar c = jql[i];
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (orderByKeywordsAt(jql, i) > 0)
            return i;
    }
    return -1;
}

QString stripOrderBy(const QString &jql)
{
    return ListQuery::fromJql(jql).filter;
}

QString sortKey(const model::InstanceField &field)
{
    static const QRegularExpression customClause(QStringLiteral(R"(^cf\[\d+\]$)"));
    static const QRegularExpression customId(QStringLiteral(R"(^customfield_(\d+)$)"));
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
