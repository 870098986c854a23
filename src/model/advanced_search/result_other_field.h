#pragma once

#include "model/json_types.h"

namespace model::advanced_search {

/// One value suggestion for a JQL field.
struct ResultOtherField
{
    OptString value;
    OptString displayName;

    static ResultOtherField fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search
