#pragma once

#include "model/boards/favorit_board_item.h"

#include <QList>

namespace model {

/// A section of the server's board menu (recent boards, all boards).
struct FavoritBoardsSection
{
    OptString id;
    OptString label;
    QList<FavoritBoardItem> items;

    static FavoritBoardsSection fromJson(const boost::json::value &json);
};

} // namespace model
