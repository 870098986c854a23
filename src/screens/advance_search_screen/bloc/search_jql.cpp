/*
 * Turns the form's values into one JQL string by collecting a clause per filled criterion, joining
 * them with AND and putting the ordering last. build() drives the work: split() takes the
 * natural-language answer apart, the helpers above it write the single clauses, and empty criteria
 * add nothing. The link functions serve both build(), which searches for the key instead of the
 * whole link, and callers that want the key alone. No state is kept between calls.
 */
#include "screens/advance_search_screen/bloc/search_jql.h"

#include "network/extensions/jql.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

using FieldEnums::FieldType;

bool isLink(const QString &text)
{
    return text.startsWith(QLatin1String("https://")) || text.startsWith(QLatin1String("http://"));
}

// Takes an optional minus, digits and an optional fraction: -2.50 matches, while .5 and 1e3 do not
// and end up as literals.
bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?\d+(\.\d+)?$)"));
    return number.match(text).hasMatch();
}

// A number stays bare; anything else becomes a literal.
QString numberOrLiteral(const QString &value)
{
    // Blanks around a number are dropped, but a text that is no number is quoted with its blanks.
    const QString trimmed = value.trimmed();
    return isNumber(trimmed) ? trimmed : Jql::quote(value);
}

QStringList quotedEach(const QStringList &values, const QString &after = {})
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << Jql::quote(value) + after;
    return quoted;
}

// A typed date: an operator of its own is kept, else "= " goes before it.
QString typedDateClause(const QString &name, const QString &typed)
{
    // With the name created, ">= -7d" gives "created >= -7d" and "-7d" gives "created = -7d". The
    // empty check must come before front(), which needs a character.
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    static const QString operators = QStringLiteral("<>!=");
    const QString condition = operators.contains(text.front()) ? text : QStringLiteral("= ") + text;
    return name + QLatin1Char(' ') + condition;
}

QString extraClause(const SearchJql::ExtraCriterion &extra)
{
    if (extra.name.isEmpty())
        return {};
    // A field with suggestions is judged by its choices alone: an empty choice gives no clause,
    // even if typed text is present.
    if (extra.chosen) {
        if (extra.chosen->isEmpty())
            return {};
        QStringList values;
        for (const QString &value : *extra.chosen)
            values << (extra.kind == FieldType::SearchNumberField ? numberOrLiteral(value) : Jql::quote(value));
        // One chosen date is compared with "="; several dates, and other kinds even with one
        // value, use "in (...)".
        if (extra.kind == FieldType::SearchDateField && values.size() == 1)
            return extra.name + QStringLiteral(" = ") + values.front();
        return extra.name + QStringLiteral(" in (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    const QString typed = extra.typed.value_or(QString());
    if (typed.trimmed().isEmpty())
        return {};
    switch (extra.kind) {
    case FieldType::SearchDateField:
        return typedDateClause(extra.name, typed);
    case FieldType::SearchNumberField:
        return extra.name + QStringLiteral(" = ") + numberOrLiteral(typed);
    default:
        return extra.name + QStringLiteral(" ~ ") + Jql::quote(typed);
    }
}

} // namespace

namespace SearchJql {

QString singleQuoted(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('\'');
    for (const QChar c : text) {
        // The backslash is escaped as well as the quote, otherwise a backslash at the end of the
        // text would escape the closing quote.
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    escaped += QLatin1Char('\'');
    return escaped;
}

SplitJql split(const QString &jql)
{
    const QString trimmed = jql.trimmed();
    const qsizetype at = Jql::orderByPosition(trimmed);
    // Without an ORDER BY the whole text is the condition. If the text starts with ORDER BY, the
    // position is 0 and the condition comes out empty.
    if (at < 0)
        return {trimmed, {}};
    return {trimmed.left(at).trimmed(), trimmed.mid(at).trimmed()};
}

QString build(const SearchCriteria &criteria)
{
    // The natural-language answer leads until free text replaces it.
    SplitJql answer = split(criteria.naturalLanguageJql);
    const QString text = criteria.freeText;
    QStringList clauses;
    if (!text.isEmpty()) {
        const QString t = singleQuoted(isLink(text) ? getIssueKeyFromUrl(text) : text);
        clauses << QStringLiteral("(summary ~ ") + t + QStringLiteral(" OR description ~ ") + t
                       + QStringLiteral(" OR text ~ ") + t + QLatin1Char(')');
        // Clearing the answer drops its ordering too, so free text leaves nothing of it in the
        // query.
        answer = {};
    } else if (!answer.condition.isEmpty()) {
        clauses << answer.condition;
    }
    // Taken before other clauses are added, as it tells whether the first clause is the answer's
    // condition, which may hold an OR of its own.
    const bool answerLeads = text.isEmpty() && !answer.condition.isEmpty();
    if (!criteria.projects.isEmpty())
        clauses << QStringLiteral("project in (") + criteria.projects.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (!criteria.statuses.isEmpty())
        clauses << QStringLiteral("status in (") + quotedEach(criteria.statuses, QStringLiteral(" ")).join(QStringLiteral(", "))
                       + QLatin1Char(')');
    if (!criteria.types.isEmpty())
        clauses << QStringLiteral("issuetype in (") + quotedEach(criteria.types, QStringLiteral(" ")).join(QStringLiteral(", "))
                       + QLatin1Char(')');
    for (const ExtraCriterion &extra : criteria.extras) {
        if (const QString clause = extraClause(extra); !clause.isEmpty())
            clauses << clause;
    }
    if (!criteria.assignees.isEmpty()) {
        QStringList ids;
        for (const QString &id : criteria.assignees)
            ids << singleQuoted(id);
        clauses << QStringLiteral("Assignee in (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // AND binds tighter than OR, so "a = 1 OR b = 2" joined with a project clause must become "(a
    // = 1 OR b = 2) AND project in (...)". Alone it needs no parentheses.
    if (answerLeads && clauses.size() > 1)
        clauses.front() = QLatin1Char('(') + clauses.front() + QLatin1Char(')');
    QString jql = clauses.join(QStringLiteral(" AND "));

    // The form's order fields replace the answer's ordering as a whole; they are not merged.
    // Fields created and key with DESC give "ORDER BY created DESC, key DESC".
    QString orderBy = answer.orderBy;
    if (!criteria.orderBy.isEmpty()) {
        QStringList fields;
        for (const QString &field : criteria.orderBy)
            fields << field + QLatin1Char(' ') + criteria.sortOrder;
        orderBy = QStringLiteral("ORDER BY ") + fields.join(QStringLiteral(", "));
    }
    // With no clauses the ordering stands alone, without a leading space.
    if (!orderBy.isEmpty())
        jql = jql.isEmpty() ? orderBy : jql + QLatin1Char(' ') + orderBy;
    return jql;
}

QString getIssueKeyFromUrl(const QString &text)
{
    QString link = text;
    if (link.contains(QLatin1String("login"))) {
        // Two passes undo double encoding: %252F becomes %2F, then a slash.
        for (int pass = 0; pass < 2; ++pass)
            link = QUrl::fromPercentEncoding(link.toUtf8());
    }
    // A trailing slash would leave an empty last part: "browse/ABC-12/" gives ABC-12 only once it
    // is cut.
    if (link.endsWith(QLatin1Char('/')))
        link.chop(1);
    // Without a slash lastIndexOf gives -1, so the part starts at 0 and the whole text is taken.
    QString last = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype amp = last.indexOf(QLatin1Char('&')); amp >= 0)
        last.truncate(amp);
    return last;
}

QString keyOf(const QString &freeText)
{
    return !freeText.isEmpty() && isLink(freeText) ? getIssueKeyFromUrl(freeText) : freeText;
}

} // namespace SearchJql
