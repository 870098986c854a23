/*
 * Reads one menu section: its id, its label and the boards under "items". FavoritBoardsResponse
 * holds a list of these.
 */
#include "model/boards/favorit_boards_section.h"

#include "model/json_reader.h"

namespace model {

FavoritBoardsSection FavoritBoardsSection::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FavoritBoardsSection");
    FavoritBoardsSection section;
    section.id = r.text("id");
    section.label = r.text("label");
    section.items = r.list<FavoritBoardItem>("items");
    return section;
}

} // namespace model
