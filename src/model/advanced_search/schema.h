#pragma once

#include "model/json_types.h"

namespace model::advanced_search {

/// The value type of a field in the advanced search's field list.
struct Schema
{
    OptString type;
    OptString system;

    static Schema fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search
