#pragma once

#include "model/boards/board_global_config.h"
#include "model/boards/board_list_view.h"

namespace model {

/// The older board list ("/rest/greenhopper/1.0/rapidviews/viewsData"): the
/// boards the person may see and the site's board settings.
struct ListOfBoardsResponse
{
    QList<board_list::Views> views;
    std::optional<board_list::GlobalConfig> globalConfig;
    OptInt total;

    static ListOfBoardsResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ListOfBoardsResponse &) const = default;
};

} // namespace model
