/*
 * Turns the list's filter state into one JQL text and holds the small rules that go with it:
 * whether a filter is active, how ranks compare and how an estimate is written. Chosen options
 * pass through terms() and literal() and end up as IN clauses, while dates and quick flags become
 * clauses of their own. The functions keep no state, so they can be called in any order.
 */
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"

#include "network/extensions/jql.h"

#include <optional>
#include <utility>

namespace filter_jql {

namespace {

// The text between the quotes when the whole term is one JQL literal: it opens
// and closes with a double quote and every quote or backslash inside is escaped.
std::optional<QString> insideLiteral(const QString &term)
{
    // The length check keeps a lone quote out, which would otherwise count as both the opening and
    // the closing one.
    if (term.size() < 2 || !term.startsWith(QLatin1Char('"')) || !term.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString inside;
    for (qsizetype i = 1; i < term.size() - 1; ++i) {
        const QChar c = term[i];
        // A bare quote means the term is more than one literal. "a" OR "b" starts and ends with
        // quotes, yet it is refused here and literal() then quotes it as a whole.
        if (c == QLatin1Char('"'))
            return std::nullopt;
        if (c == QLatin1Char('\\')) {
            // An escape needs its character before the closing quote.
            if (i + 1 >= term.size() - 1)
                return std::nullopt;
            // Takes the escaped character and steps past it, so an escaped quote is not mistaken
            // for a bare one by the check above.
            inside += term[++i];
            continue;
        }
        inside += c;
    }
    return inside;
}

// Without terms there is no clause at all, since JQL does not accept an empty IN ().
void addIn(QStringList &clauses, const char *field, const QStringList &written)
{
    if (!written.isEmpty())
        clauses << QString::fromLatin1(field) + QStringLiteral(" IN (") + written.join(QStringLiteral(", "))
                       + QLatin1Char(')');
}

// The clause text brings its own operator and trailing blank, as the day is appended directly.
void addDate(QStringList &clauses, const char *clause, const std::optional<QDateTime> &date)
{
    if (date)
        clauses << QString::fromLatin1(clause) + formatDate(*date);
}

} // namespace

// Applying this twice changes nothing more: To Do gains its quotes the first time and is
// recognised as a literal the second time.
QString literal(const QString &term)
{
    return insideLiteral(term) ? term : Jql::quote(term);
}

QString unquoted(const QString &term)
{
    return insideLiteral(term).value_or(term);
}

QString formatDate(const QDateTime &date)
{
    return date.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString buildJqlFromFilterData(const model::FilterData &filter, const model::Project &project)
{
    // The project clause is written in each case, so the result is never empty and the join never
    // starts with AND. A missing key becomes an empty literal.
    QStringList clauses{QStringLiteral("project = ") + Jql::quote(project.key.value_or(QString()))};
    if (filter.assignedToMe.value_or(false))
        clauses << QStringLiteral("assignee = currentUser()");
    // Two conditions in one entry need no brackets, because the clauses are joined by AND alone.
    if (filter.dueThisWeek.value_or(false))
        clauses << QStringLiteral("due >= startOfWeek() AND due <= endOfWeek()");
    if (filter.doneItems.value_or(false))
        clauses << QStringLiteral("statusCategory = Done");
    addDate(clauses, "due >= ", filter.dateRangeStart);
    addDate(clauses, "due <= ", filter.dateRangeEnd);
    addDate(clauses, "created >= ", filter.createdFrom);
    addDate(clauses, "created <= ", filter.createdTo);
    addDate(clauses, "updated >= ", filter.updatedFrom);
    addDate(clauses, "updated <= ", filter.updatedTo);
    addIn(clauses, "assignee", terms(filter.assignees));
    addIn(clauses, "reporter", terms(filter.reporters));
    addIn(clauses, "status", terms(filter.statuses));
    addIn(clauses, "type", terms(filter.issueTypes));
    addIn(clauses, "labels", terms(filter.labels));
    addIn(clauses, "priority", terms(filter.priorities));
    return clauses.join(QStringLiteral(" AND "));
}

} // namespace filter_jql

namespace CheckFilters {

namespace {

template<typename Option>
bool anySelected(const std::optional<QList<Option>> &options)
{
    return options && std::any_of(options->begin(), options->end(), [](const Option &o) { return o.isSelected; });
}

} // namespace

bool isFilterDataActive(const model::FilterData &f)
{
    return f.assignedToMe.value_or(false) || f.dueThisWeek.value_or(false) || f.doneItems.value_or(false)
           || anySelected(f.assignees) || anySelected(f.reporters) || anySelected(f.recentlyUsedUsers)
           || anySelected(f.statuses) || anySelected(f.issueTypes) || anySelected(f.labels)
           || anySelected(f.priorities);
}

} // namespace CheckFilters

namespace IssueSorter {

int compareRanks(const QString &a, const QString &b)
{
    if (a.isEmpty() && b.isEmpty())
        return 0;
    // A positive result puts a after b, which moves rows without a rank to the end.
    if (a.isEmpty())
        return 1;
    if (b.isEmpty())
        return -1;
    // The bucket before the first "|" and the rank up to the next one, read in place: a sort
    // compares each row's rank many times.
    const auto parts = [](QStringView rank) -> std::optional<std::pair<QStringView, QStringView>> {
        // The views point into a and b, which outlive them here. "0|abc|x" splits into bucket "0"
        // and rank "abc"; without a second bar the rest is the rank.
        const qsizetype bar = rank.indexOf(u'|');
        if (bar < 0)
            return std::nullopt;
        const QStringView rest = rank.sliced(bar + 1);
        const qsizetype next = rest.indexOf(u'|');
        return std::pair{rank.first(bar), next < 0 ? rest : rest.first(next)};
    };
    const auto left = parts(a);
    const auto right = parts(b);
    if (!left || !right)
        return 0;
    // Code-unit order, as the ranks are written.
    if (const int bucket = left->first.compare(right->first, Qt::CaseSensitive); bucket != 0)
        return bucket;
    // Reached only for equal buckets: "0|b" comes before "1|a" although its rank text is the
    // greater one.
    return left->second.compare(right->second, Qt::CaseSensitive);
}

} // namespace IssueSorter

namespace TimeOriginalEstimateConverter {

QString convertSecondsToJiraEstimate(qint64 s)
{
    // Each remainder is taken from s directly, which works because each unit divides the next
    // larger one. 100000 gives 0 weeks, 3 days, 3 hours and 46 minutes, written "3d 3h 46m".
    // Leftover seconds are dropped, so less than a minute gives an empty text, as does a negative
    // number.
    const qint64 counts[] = {s / 144000, (s % 144000) / 28800, (s % 28800) / 3600, (s % 3600) / 60};
    const char letters[] = {'w', 'd', 'h', 'm'};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        if (counts[i] > 0)
            parts << QString::number(counts[i]) + QLatin1Char(letters[i]);
    return parts.join(QLatin1Char(' '));
}

} // namespace TimeOriginalEstimateConverter
