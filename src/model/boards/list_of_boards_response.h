#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>

namespace model {

/// The older board list ("/rest/greenhopper/1.0/rapidviews/viewsData"). The
/// views and the global configuration stay JSON for the board list to read.
struct ListOfBoardsResponse
{
    boost::json::array views;
    boost::json::object globalConfig;
    OptInt total;

    static ListOfBoardsResponse fromJson(const boost::json::value &json);
};

} // namespace model
