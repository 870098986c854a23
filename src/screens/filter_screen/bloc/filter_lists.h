#pragma once

#include "model/saved_filter/single_filter.h"

#include <QList>
#include <QString>

/// The saved filters' list rules.
namespace filter_lists {

/// A search as the lists apply it: trimmed and in lower case; empty is no search.
QString normalised(const QString &typed);

/// The filters whose name holds the search (already normalised), in order; all for no search.
QList<model::SingleFilter> view(const QList<model::SingleFilter> &filters, const QString &search);

/// The filters without those the favourites list holds.
QList<model::SingleFilter> withoutFavourites(QList<model::SingleFilter> filters, const QList<model::SingleFilter> &favourites);

/// Moves the first filter of `from` with the id to the front of `to`; false when `from` has none.
bool moveToFront(QList<model::SingleFilter> &from, QList<model::SingleFilter> &to, const QString &filterId);

/// The query that lists a saved filter's issues by its id: a number as it is,
/// any other id quoted.
QString byIdJql(const QString &filterId);

} // namespace filter_lists
