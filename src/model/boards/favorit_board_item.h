#pragma once

#include "model/boards/board_type.h"
#include "model/json_types.h"

namespace model {

/// One board of the server's board menu.
struct FavoritBoardItem
{
    /// The board id: the menu's id in its text form with its "rapidb_lnk_"
    /// prefix removed; empty when absent.
    OptString id;
    /// The board's name.
    OptString label;
    OptString url;
    /// Never read: the board list sets it from the board of the same name.
    std::optional<BoardType> boardType;

    static FavoritBoardItem fromJson(const boost::json::value &json);
    FavoritBoardItem copyWith(BoardType type) const;
    bool operator==(const FavoritBoardItem &) const = default;
};

} // namespace model
