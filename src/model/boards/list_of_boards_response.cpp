/*
 * Reads the older board list and writes it back under the same three keys.
 */
#include "model/boards/list_of_boards_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

ListOfBoardsResponse ListOfBoardsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ListOfBoardsResponse");
    ListOfBoardsResponse response;
    response.views = r.list<board_list::Views>("views");
    response.globalConfig = r.record<board_list::GlobalConfig>("globalConfig");
    response.total = r.integer("total");
    return response;
}

// The keys must stay equal to those in fromJson, or a written list would lose that member when it
// is read again.
boost::json::object ListOfBoardsResponse::toJson() const
{
    return JsonWriter(3).add("views", views).add("globalConfig", globalConfig).add("total", total).take();
}

} // namespace model
