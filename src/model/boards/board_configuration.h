#pragma once

#include "model/boards/board_column.h"
#include "model/boards/board_configuration_parts.h"

#include <optional>

namespace model {

/// A board's configuration ("/rest/agile/1.0/board/{id}/configuration"); an answer without
/// "columnConfig" cannot be read.
struct BoardConfiguration
{
    OptInt id;
    OptString name;
    std::optional<BoardConfigurationLocation> location;
    std::optional<BoardConfigurationRanking> ranking;
    ColumnConfig columnConfig;

    static BoardConfiguration fromJson(const boost::json::value &json);
    /// The rank field of rank requests, when the board names one.
    OptInt rankCustomFieldId() const { return ranking ? ranking->rankCustomFieldId : std::nullopt; }
};

} // namespace model
