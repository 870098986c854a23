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
    // Data Center names the JQL "query"; a null "jql" counts as absent.
    filter.query = r.has("jql") ? r.text("jql") : r.text("query");
    filter.name = r.text("name");
    filter.position = r.integer("position");
    return filter;
}

BoardQuickFilter BoardQuickFilter::copyWith(bool selected) const
{
    BoardQuickFilter copy = *this;
    copy.isSelected = selected;
    return copy;
}

} // namespace model
