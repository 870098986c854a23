#pragma once

#include "model/json_types.h"

namespace model {

/// One board of the server's board menu.
struct FavoritBoardItem
{
    OptString id;
    OptString label;
    OptString url;

    static FavoritBoardItem fromJson(const boost::json::value &json);
};

} // namespace model
