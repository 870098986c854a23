#pragma once

#include "model/json_types.h"

namespace model::assets::insight {

/// The plain value type of an attribute (text, date, number ...).
struct ObjectTypeAttributeDefaultType
{
    OptInt id;
    OptString name;

    static ObjectTypeAttributeDefaultType fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
