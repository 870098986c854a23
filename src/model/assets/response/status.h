#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// The status of a Jira issue connected to an Assets object.
struct Status
{
    OptString name;
    OptString description;
    OptString colorName;

    static Status fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Status &) const = default;
};

} // namespace model::assets::response
