#pragma once

#include "model/json_types.h"

namespace model {

/// A board's configuration ("/rest/agile/1.0/board/{id}/configuration").
struct BoardConfiguration
{
    OptInt id;
    OptString name;
    OptString self;
    boost::json::value location;
    /// The board's rank custom field, from "ranking".
    OptInt rankCustomFieldId;
    /// The board filter's id, from "filter".
    OptString filterId;
    boost::json::value estimation;

    static BoardConfiguration fromJson(const boost::json::value &json);
};

} // namespace model
