#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets {

/// The icon of an Assets object type; every field is read as text, whatever its kind.
struct ObjecttypeIcon
{
    OptString id;
    OptString name;
    OptString url16;
    OptString url48;

    static ObjecttypeIcon fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjecttypeIcon &) const = default;
};

/// The same record where an object's own type carries it.
using ObjectTypeIcon = ObjecttypeIcon;

} // namespace model::assets
