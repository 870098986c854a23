#pragma once

#include "model/boards/board_quick_filter.h"

#include <QList>

namespace model {

/// The quick filters of a board: under "values" on Cloud, under
/// "currentViewConfig" -> "quickFilters" on Data Center.
struct BoardQuickFiltersResponse
{
    QList<BoardQuickFilter> quickFilters;

    static BoardQuickFiltersResponse fromJson(const boost::json::value &json);
};

} // namespace model
