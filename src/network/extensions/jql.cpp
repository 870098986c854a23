#include "network/extensions/jql.h"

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

} // namespace

QString Jql::quote(const QString &value)
{
    QString quoted;
    quoted.reserve(value.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

qsizetype Jql::orderByPosition(const QString &jql)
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
