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
    /// Whether the person chose this board among others; never read from Jira.
    bool isSelected = false;

    static Board fromJson(const boost::json::value &json);
    /// The same board (id, name and self) with another type and/or selection.
    Board copyWith(OptString newType = std::nullopt, std::optional<bool> selected = std::nullopt) const;
};

} // namespace model
