#include "model/boards/list_of_boards_response.h"

#include "model/json_parts.h"

namespace model {

ListOfBoardsResponse ListOfBoardsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ListOfBoardsResponse");
    ListOfBoardsResponse response;
    response.views = JsonParts::array(r, "views");
    response.globalConfig = JsonParts::object(r, "globalConfig");
    response.total = r.integer("total");
    return response;
}

} // namespace model
