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
    /// The filter's JQL: "jql" on Cloud, "query" on Data Center.
    OptString query;
    OptString name;
    OptInt position;
    bool isSelected = false;

    static BoardQuickFilter fromJson(const boost::json::value &json);
    BoardQuickFilter copyWith(bool selected) const;

    bool operator==(const BoardQuickFilter &) const = default;
};

} // namespace model
