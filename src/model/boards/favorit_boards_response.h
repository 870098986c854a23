#pragma once

#include "model/boards/favorit_boards_section.h"

namespace model {

/// The server's board menu ("/rest/api/1.0/menus/greenhopper_menu").
struct FavoritBoardsResponse
{
    QList<FavoritBoardsSection> sections;

    static FavoritBoardsResponse fromJson(const boost::json::value &json);
};

} // namespace model
