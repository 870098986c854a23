#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// The issue type of a Jira issue connected to an Assets object.
struct Type
{
    OptString name;
    OptString description;
    OptString iconUrl;

    static Type fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Type &) const = default;
};

} // namespace model::assets::response
