#pragma once

#include "model/assets/details/referenced_object.h"

#include <boost/json/object.hpp>

namespace model::assets::details {

/// One value of an attribute in an object's details. The whole JSON object is kept too: the
/// details read its "status", "project", "user" and "group" members by the attribute's kind.
struct ObjectAttributeValues
{
    std::optional<ReferencedObject> referencedObject;
    OptString value;
    /// The value's text when the server sends no display value.
    OptString displayValue;
    OptString searchValue;
    /// Only a true/false value counts; anything else is absent.
    OptBool referencedType;
    boost::json::object json;

    static ObjectAttributeValues fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectAttributeValues &) const = default;
};

} // namespace model::assets::details
