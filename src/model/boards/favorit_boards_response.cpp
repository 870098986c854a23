/*
 * Reads the board menu by turning its "sections" array into a list, with FavoritBoardsSection as
 * the element type.
 */
#include "model/boards/favorit_boards_response.h"

#include "model/json_reader.h"

namespace model {

FavoritBoardsResponse FavoritBoardsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FavoritBoardsResponse");
    FavoritBoardsResponse response;
    response.sections = r.list<FavoritBoardsSection>("sections");
    return response;
}

} // namespace model
