#pragma once

#include "local_data/preferences/preference_records.h"
#include "model/boards/board_quick_filter.h"

#include <QList>

// The quick filters a board or backlog keeps in the preferences: their id, JQL and name.
namespace board_rules {

/// The stored filters as quick filters, each selected.
QList<model::BoardQuickFilter> fromStored(const QList<stored::BoardQuickFilter> &filters);
/// The filters as they are stored.
QList<stored::BoardQuickFilter> toStored(const QList<model::BoardQuickFilter> &filters);
/// The offered filters with those whose id is stored selected.
QList<model::BoardQuickFilter> markStored(QList<model::BoardQuickFilter> offered,
                                          const QList<stored::BoardQuickFilter> &storedFilters);

} // namespace board_rules
