#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::response {

/// Who made an activity entry of an Assets object.
struct Actor
{
    OptString avatarUrl;
    OptString displayName;
    OptString name;
    OptString key;
    OptString emailAddress;
    OptBool isDeleted;

    static Actor fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Actor &) const = default;
};

} // namespace model::assets::response
