#pragma once

#include "model/boards/board_column.h"
#include "model/boards/board_quick_filter.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The rules of the board and backlog components that need no request: quick-filter JQL, placing
// issues into columns, drop targets of a drag and the local effect of a rank.
namespace board_rules {

/// The JQL of the filters, in order: each filter's JQL in brackets, joined by " and "; filters
/// without JQL are skipped, so an "A or B" filter narrows only as itself and an empty one adds
/// nothing. Empty when no filter has JQL.
QString quickFilterQuery(const QList<model::BoardQuickFilter> &filters);
/// The selected ones of the filters.
QList<model::BoardQuickFilter> selectedFilters(const QList<model::BoardQuickFilter> &filters);

/// The issue's id as a number; -1 when it has none or it is not a number.
qint64 numericId(const model::Issue &issue);
/// The issues by numeric id; a later issue with the same id replaces the earlier one.
QHash<qint64, model::IssuePtr> byId(const QList<model::IssuePtr> &issues);

/// The columns, each holding the issues (in the given order) whose status it shows. With
/// `cards`, each placed issue first takes the card colour and extra fields of the entry under its
/// id (none without one).
QList<model::BoardColumn> placeIssues(const QList<model::BoardColumn> &columns, const QList<model::IssuePtr> &issues,
                                      const QHash<qint64, model::IssuePtr> *cards = nullptr);

/// The first column holding the issue; -1 when none does.
int columnOf(const QList<model::BoardColumn> &columns, const model::Issue &issue);
/// The position of the issue in the list; -1 when it is not there.
int positionOf(const QList<model::IssuePtr> &issues, const model::Issue &issue);
/// The column whose status list holds the status id; -1 when none does.
int columnOfStatus(const QList<model::BoardColumn> &columns, const model::OptString &statusId);
/// The issues without any equal to `issue`.
QList<model::IssuePtr> withoutIssue(const QList<model::IssuePtr> &issues, const model::Issue &issue);

/// The issue's transitions with the board's "hasTransitionView" where the board has one for them.
QList<model::Transitions> withBoardViewFlags(const QList<model::Transitions> &issueTransitions,
                                             const QList<model::Transitions> &boardTransitions);
/// The columns of a drag: every drop flag and transition list cleared, then each column that does
/// not hold the dragged issue gets, in order, the transitions leading into one of its statuses
/// and accepts the drop when it got one.
QList<model::BoardColumn> markDropTargets(const QList<model::BoardColumn> &columns, const model::Issue &dragged,
                                          const QList<model::Transitions> &transitions);
/// Every column with its drop flag cleared.
QList<model::BoardColumn> clearDropFlags(const QList<model::BoardColumn> &columns);

/// The status a transition leads to.
model::Status targetStatusOf(const model::Transitions &transition);

/// Where a rank places the issue: after `after` when set, else before `before`.
struct RankReferences
{
    model::IssuePtr after;
    model::IssuePtr before;
};
/// The references a rank sends: before the list's first issue for the top, after the anchor when
/// given, else after the list's last issue for the bottom.
RankReferences rankReferences(const QList<model::IssuePtr> &list, const model::IssuePtr &anchor, bool moveToTop,
                              bool moveToBottom);
/// The list after a successful rank, in the order the server now has: the issue directly after
/// `after` when set, else directly before `before`. None when nothing moves: the issue or the
/// reference is not in the list, or there is no reference.
std::optional<QList<model::IssuePtr>> rankedList(const QList<model::IssuePtr> &list, const model::IssuePtr &issue,
                                                 const RankReferences &references);

/// Whether the issue's key or summary holds the text.
bool matchesSearch(const model::Issue &issue, const QString &text, Qt::CaseSensitivity sensitivity);

} // namespace board_rules
