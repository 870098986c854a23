#pragma once

#include "model/json_types.h"

namespace model::advanced_search {

/// The category of a project in the advanced search's project list.
struct ProjectCategory
{
    OptString self;
    OptString id;
    OptString name;
    OptString description;

    static ProjectCategory fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::advanced_search
