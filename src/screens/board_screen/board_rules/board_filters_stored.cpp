/*
 * Converts quick filters between the board's model and the preference records, and marks the
 * stored ones among those a board offers. Being stored means being selected: both conversions set
 * the flag to true whatever the input says. Callers of toStored should therefore pass just the
 * selected filters.
 */
#include "screens/board_screen/board_rules/board_filters_stored.h"

#include <algorithm>

namespace board_rules {

QList<model::BoardQuickFilter> fromStored(const QList<stored::BoardQuickFilter> &filters)
{
    QList<model::BoardQuickFilter> read;
    for (const stored::BoardQuickFilter &filter : filters) {
        model::BoardQuickFilter shown;
        shown.id = filter.id;
        shown.query = filter.jql;
        shown.name = filter.name;
        shown.isSelected = true;
        read.append(std::move(shown));
    }
    return read;
}

QList<stored::BoardQuickFilter> toStored(const QList<model::BoardQuickFilter> &filters)
{
    QList<stored::BoardQuickFilter> kept;
    for (const model::BoardQuickFilter &filter : filters) {
        stored::BoardQuickFilter entry;
        entry.id = filter.id;
        entry.jql = filter.query;
        entry.name = filter.name;
        entry.isSelected = true;
        kept.append(std::move(entry));
    }
    return kept;
}

// The list is taken by value, so the marking happens on this function's own copy. Stored filters
// no longer offered are ignored, and offered filters without a stored match keep the flag they
// came with.
QList<model::BoardQuickFilter> markStored(QList<model::BoardQuickFilter> offered,
                                          const QList<stored::BoardQuickFilter> &storedFilters)
{
    for (const stored::BoardQuickFilter &kept : storedFilters) {
        const auto match = std::find_if(offered.begin(), offered.end(),
                                        [&](const model::BoardQuickFilter &filter) { return filter.id == kept.id; });
        if (match != offered.end())
            *match = match->copyWith(true);
    }
    return offered;
}

} // namespace board_rules
