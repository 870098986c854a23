#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// The priority of a Jira issue connected to an Assets object.
struct Priority
{
    OptString name;
    OptString iconUrl;

    static Priority fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Priority &) const = default;
};

} // namespace model::assets::response
