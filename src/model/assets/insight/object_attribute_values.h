#pragma once

#include "model/json_types.h"

namespace model::assets::insight {

/// One value of an Assets object's attribute.
struct ObjectAttributeValues
{
    OptString value;
    OptString displayValue;

    static ObjectAttributeValues fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
