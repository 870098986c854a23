#include "model/boards/board_quick_filter.h"

#include "model/json_reader.h"

namespace model {

BoardQuickFilter BoardQuickFilter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardQuickFilter");
    BoardQuickFilter filter;
    filter.id = r.integer("id");
    filter.boardId = r.integer("boardId");
    filter.description = r.text("description");
    // Data Center names the JQL "query".
    filter.jql = r.has("jql") ? r.text("jql") : r.text("query");
    filter.name = r.text("name");
    filter.position = r.integer("position");
    return filter;
}

} // namespace model
