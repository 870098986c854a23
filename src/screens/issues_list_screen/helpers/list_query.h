#pragma once

#include "model/instance_field.h"

#include <QList>
#include <QString>

#include <optional>

/// The JQL of one issue list, kept in three parts so that each can change on
/// its own: the list's own query, the in-list search and the ORDER BY clause.
/// A search or a sort never edits the query text, so a clause the user wrote
/// (a `key = ...` of their own included) survives them.
struct ListQuery
{
    /// The query without its ORDER BY, trimmed; may be empty.
    QString filter;
    /// The in-list search clause; empty when none.
    QString search;
    /// "ORDER BY ..." as written or built; empty when none.
    QString orderBy;

    /// Splits a JQL at its ORDER BY (see Jql::orderByPosition); no search.
    static ListQuery fromJql(const QString &jql);
    /// The parts as one JQL: the filter in parentheses when a search joins it,
    /// so that an OR in the filter cannot swallow the search.
    QString compose() const;

    bool operator==(const ListQuery &) const = default;
};

/// The text operations of the issue lists. Every value from outside (search
/// text, keys, project keys, field names) enters a JQL through Jql::quote.
namespace ListJql {

/// The JQL without its ORDER BY, trimmed.
QString stripOrderBy(const QString &jql);
/// The JQL narrowed to the issues without a resolution, its ORDER BY kept.
QString unresolvedOnly(const QString &jql);
/// The name a field is sorted by: its cf[N] clause name, else its first
/// clause name, else its id (customfield_N as cf[N]), else its display name.
QString sortKey(const model::InstanceField &field);
/// A field reference as JQL accepts it: bare when it is a plain word or cf[N],
/// quoted otherwise; "created" when blank.
QString quoteIfNeeded(const QString &name);
/// "ORDER BY" over the chosen fields, by `order` then name, each ASC or DESC;
/// "ORDER BY created" when none is chosen.
QString buildOrderByClause(const QList<model::InstanceField> &fields);
/// The search clause for an issue key and for free text.
QString keyClause(const QString &text);
QString textClause(const QString &text);
/// The project key of the first `project = X` clause (X bare, in single or in
/// double quotes); none for other forms such as `project in (...)`.
std::optional<QString> extractProject(const QString &jql);

} // namespace ListJql
