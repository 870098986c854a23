#pragma once

#include "model/json_types.h"

namespace model {

/// An agile board.
struct Board
{
    OptInt id;
    OptString name;
    OptString self;
    /// "scrum", "kanban" or "simple".
    OptString type;

    static Board fromJson(const boost::json::value &json);
};

} // namespace model
