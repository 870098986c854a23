#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>

namespace model::assets {

/// One value of an object's attribute in a list answer.
struct ObjectAttributeValues
{
    OptString value;
    /// The value's text when the server sends no display value.
    OptString displayValue;
    OptString searchValue;
    OptBool referencedType;

    static ObjectAttributeValues fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectAttributeValues &) const = default;
};

} // namespace model::assets
