#pragma once

#include "model/json_types.h"

namespace model {

/// A quick filter of a board, as the agile REST (Cloud) and the board
/// configuration (Data Center) give it.
struct BoardQuickFilter
{
    OptInt id;
    OptInt boardId;
    OptString description;
    OptString jql;
    OptString name;
    OptInt position;
    bool isSelected = false;

    static BoardQuickFilter fromJson(const boost::json::value &json);
};

} // namespace model
