#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets {

/// How a reference attribute relates the two objects ("Depends on", ...).
struct ReferenceType
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    OptString description;
    OptString color;
    OptString url16;
    OptBool removable;

    static ReferenceType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ReferenceType &) const = default;
};

} // namespace model::assets
