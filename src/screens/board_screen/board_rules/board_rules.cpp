/*
 * Holds the board's calculations on columns, issues, transitions and ranks. Most functions return
 * new lists and leave the input alone; placeIssues can also write card details into the issues it
 * is given. For a drag, markDropTargets finds the columns that can take the issue, and
 * clearDropFlags resets them. For a reorder, rankReferences picks the neighbour to rank against
 * and rankedList applies that choice to the list.
 */
#include "screens/board_screen/board_rules/board_rules.h"

#include <algorithm>

namespace board_rules {

using namespace model;

// The brackets keep an "or" inside one filter from mixing with the "and" between filters: "a = 1
// or b = 2" and "c = 3" give "(a = 1 or b = 2) and (c = 3)". Blank queries are left out, as "()"
// would not be a valid condition. The selected flag is not looked at here; selectedFilters does
// that.
QString quickFilterQuery(const QList<BoardQuickFilter> &filters)
{
    QStringList parts;
    for (const BoardQuickFilter &filter : filters) {
        const QString query = filter.query.value_or(QString()).trimmed();
        if (!query.isEmpty())
            parts << u'(' + query + u')';
    }
    return parts.join(QStringLiteral(" and "));
}

QList<BoardQuickFilter> selectedFilters(const QList<BoardQuickFilter> &filters)
{
    QList<BoardQuickFilter> selected;
    std::copy_if(filters.begin(), filters.end(), std::back_inserter(selected),
                 [](const BoardQuickFilter &filter) { return filter.isSelected; });
    return selected;
}

// A missing id, or one that is not a whole number, gives -1 instead of failing.
qint64 numericId(const Issue &issue)
{
    bool ok = false;
    const qint64 id = issue.id.value_or(QString()).toLongLong(&ok);
    return ok ? id : -1;
}

// A later issue with the same id replaces the earlier one. Issues without a readable id all share
// the key -1, so at most one of them remains.
QHash<qint64, IssuePtr> byId(const QList<IssuePtr> &issues)
{
    QHash<qint64, IssuePtr> map;
    map.reserve(issues.size());
    for (const IssuePtr &issue : issues)
        map.insert(numericId(*issue), issue);
    return map;
}

namespace {

OptString statusIdOf(const Issue &issue)
{
    if (!issue.fields || !issue.fields->status)
        return std::nullopt;
    return issue.fields->status->id;
}

} // namespace

// Issues keep their given order within a column. An issue without a status, or with one that no
// column maps, is left out; a status mapped to two columns puts the issue in both.
QList<BoardColumn> placeIssues(const QList<BoardColumn> &columns, const QList<IssuePtr> &issues,
                               const QHash<qint64, IssuePtr> *cards)
{
    // Each status to its columns once, so that a board of many columns and issues costs
    // their sum, not their product.
    QHash<QString, QList<qsizetype>> columnsOfStatus;
    for (qsizetype i = 0; i < columns.size(); ++i)
        for (const Status &status : columns.at(i).statuses)
            if (status.id) {
                QList<qsizetype> &held = columnsOfStatus[*status.id];
                // Columns are visited in rising order, so comparing with the last entry is enough
                // to catch a status listed twice in one column, which would otherwise show its
                // issues twice.
                if (held.isEmpty() || held.last() != i)
                    held.append(i);
            }
    QList<QList<IssuePtr>> held(columns.size());
    for (const IssuePtr &issue : issues) {
        const OptString status = statusIdOf(*issue);
        const auto found = status ? columnsOfStatus.constFind(*status) : columnsOfStatus.cend();
        if (found == columnsOfStatus.cend())
            continue;
        // Without a card map the issues stay untouched. With one, an issue that has no card loses
        // its colour and extra fields, so old values do not linger. The write goes through the
        // pointer, so other holders of the issue see it too.
        if (cards) {
            const IssuePtr entry = cards->value(numericId(*issue));
            issue->color = entry ? entry->color : std::nullopt;
            issue->extraFields = entry ? entry->extraFields : std::nullopt;
        }
        for (const qsizetype column : *found)
            held[column].append(issue);
    }
    QList<BoardColumn> placed;
    placed.reserve(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i)
        placed.append(columns.at(i).copyWith(std::nullopt, held.at(i)));
    return placed;
}

int positionOf(const QList<IssuePtr> &issues, const Issue &issue)
{
    for (int i = 0; i < issues.size(); ++i)
        if (*issues.at(i) == issue)
            return i;
    return -1;
}

int columnOf(const QList<BoardColumn> &columns, const Issue &issue)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).issues && positionOf(*columns.at(i).issues, issue) >= 0)
            return i;
    return -1;
}

// An empty status id matches no column and gives -1.
int columnOfStatus(const QList<BoardColumn> &columns, const OptString &statusId)
{
    for (int i = 0; i < columns.size(); ++i)
        if (statusId && columns.at(i).holdsStatus(statusId))
            return i;
    return -1;
}

QList<IssuePtr> withoutIssue(const QList<IssuePtr> &issues, const Issue &issue)
{
    QList<IssuePtr> kept;
    std::copy_if(issues.begin(), issues.end(), std::back_inserter(kept),
                 [&](const IssuePtr &held) { return !(*held == issue); });
    return kept;
}

// The issue's own list decides which transitions exist and their order. The board's list only
// supplies hasTransitionView where it has that set, and never clears it.
QList<Transitions> withBoardViewFlags(const QList<Transitions> &issueTransitions,
                                      const QList<Transitions> &boardTransitions)
{
    QList<Transitions> merged = issueTransitions;
    for (Transitions &transition : merged) {
        const auto board = std::find(boardTransitions.begin(), boardTransitions.end(), transition);
        if (board != boardTransitions.end() && board->hasTransitionView)
            transition.hasTransitionView = board->hasTransitionView;
    }
    return merged;
}

QList<BoardColumn> clearDropFlags(const QList<BoardColumn> &columns)
{
    QList<BoardColumn> cleared;
    cleared.reserve(columns.size());
    for (const BoardColumn &column : columns)
        cleared.append(column.copyWith(false));
    return cleared;
}

QList<BoardColumn> markDropTargets(const QList<BoardColumn> &columns, const Issue &dragged,
                                   const QList<Transitions> &transitions)
{
    QList<BoardColumn> marked;
    marked.reserve(columns.size());
    for (const BoardColumn &column : columns) {
        QList<Transitions> into;
        // The column the issue already lies in gets no transitions, so it is never marked as a
        // drop target.
        const bool holdsDragged = column.issues && positionOf(*column.issues, dragged) >= 0;
        for (const Transitions &transition : holdsDragged ? QList<Transitions>() : transitions) {
            // A transition without a target is looked up under the status id "-1", so only a
            // column holding that very id would accept it.
            const OptString target = transition.to ? transition.to->id : OptString(QStringLiteral("-1"));
            if (column.holdsStatus(target))
                into.append(transition);
        }
        marked.append(column.copyWith(!into.isEmpty(), std::nullopt, into));
    }
    return marked;
}

Status targetStatusOf(const Transitions &transition)
{
    Status status;
    if (!transition.to)
        return status;
    const TransitionTo &to = *transition.to;
    status.description = to.description;
    status.iconUrl = to.iconUrl;
    status.name = to.name;
    status.id = to.id;
    if (to.statusCategory) {
        const TransitionToStatusCategory &category = *to.statusCategory;
        status.statusCategory = StatusCategory{category.self, category.id, category.key, category.colorName,
                                               category.name};
    }
    return status;
}

// An anchor takes precedence over moveToBottom. With moveToTop and an anchor both references are
// set, and rankedList then goes by "after". An empty list without an anchor yields no reference.
RankReferences rankReferences(const QList<IssuePtr> &list, const IssuePtr &anchor, bool moveToTop, bool moveToBottom)
{
    RankReferences references;
    if (moveToTop && !list.isEmpty())
        references.before = list.constFirst();
    if (anchor)
        references.after = anchor;
    else if (moveToBottom && !list.isEmpty())
        references.after = list.constLast();
    return references;
}

std::optional<QList<IssuePtr>> rankedList(const QList<IssuePtr> &list, const IssuePtr &issue,
                                          const RankReferences &references)
{
    const IssuePtr &reference = references.after ? references.after : references.before;
    const int from = issue ? positionOf(list, *issue) : -1;
    // No value means the move cannot be worked out: no issue, no reference, or one of the two is
    // not in the list.
    if (from < 0 || !reference || positionOf(list, *reference) < 0)
        return std::nullopt;
    // Must return before the removal below. An issue ranked after itself would no longer be found,
    // giving position -1, and inserting at -1 + 1 would throw it to the front.
    if (*reference == *issue)
        return list;
    const IssuePtr held = list.at(from);
    QList<IssuePtr> ranked = withoutIssue(list, *issue);
    // The position is looked up after the removal, because taking the issue out shifts those
    // behind it. Moving A after C in A B C D leaves B C D with C at 1, and inserting at 2 gives B
    // C A D.
    const int at = positionOf(ranked, *reference);
    ranked.insert(references.after ? at + 1 : at, held);
    return ranked;
}

// An empty text is contained in any string, so a cleared search matches every issue, even one
// without key or summary.
bool matchesSearch(const Issue &issue, const QString &text, Qt::CaseSensitivity sensitivity)
{
    const QString summary = issue.fields ? issue.fields->summary.value_or(QString()) : QString();
    return issue.key.value_or(QString()).contains(text, sensitivity) || summary.contains(text, sensitivity);
}

} // namespace board_rules
