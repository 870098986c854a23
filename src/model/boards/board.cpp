/*
 * Reads a board from JSON and makes changed copies of it.
 */
#include "model/boards/board.h"

#include "model/json_reader.h"

namespace model {

Board Board::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Board");
    Board board;
    board.id = r.integer("id");
    board.name = r.text("name");
    board.self = r.text("self");
    board.type = r.text("type");
    return board;
}

// An empty argument means keep, so a type can be replaced but not cleared; passing false for
// selected does deselect.
Board Board::copyWith(OptString newType, std::optional<bool> selected) const
{
    Board copy = *this;
    if (newType)
        copy.type = std::move(newType);
    if (selected)
        copy.isSelected = *selected;
    return copy;
}

} // namespace model
