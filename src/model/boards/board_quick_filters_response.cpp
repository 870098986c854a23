/*
 * Gathers a board's quick filters into one list from either of two answer layouts.
 */
#include "model/boards/board_quick_filters_response.h"

#include "model/json_reader.h"

namespace model {

BoardQuickFiltersResponse BoardQuickFiltersResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardQuickFiltersResponse");
    BoardQuickFiltersResponse response;
    // "values" is tested first, so it wins if both layouts are present.
    if (r.has("values")) {
        // The paging fields are read but their results are dropped.
        r.flag("isLast");
        r.integer("maxResults");
        r.integer("startAt");
        r.integer("total");
        response.quickFilters = r.list<BoardQuickFilter>("values");
    } else if (const auto *config = r.find("currentViewConfig")) {
        response.quickFilters = JsonReader(*config, "BoardQuickFiltersResponse").list<BoardQuickFilter>("quickFilters");
    } else {
        // Neither layout is present, which is an error, not an empty list.
        r.fail("values", "present, or \"currentViewConfig\"");
    }
    return response;
}

} // namespace model
