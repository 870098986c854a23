#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// The Assets status an attribute filter entry stands for.
struct Status
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    OptString description;
    OptInt category;
    OptString objectSchemaId;

    static Status fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Status &) const = default;
};

} // namespace model::assets::entry
