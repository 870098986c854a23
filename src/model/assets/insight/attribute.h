#pragma once

#include "model/assets/insight/object_attribute_values.h"
#include "model/assets/insight/object_type_attribute.h"

namespace model::assets::insight {

/// One attribute of an Assets object with its (first) value.
struct Attribute
{
    OptInt id;
    std::optional<ObjectTypeAttribute> objectTypeAttribute;
    /// The first of the attribute's values; none when it has none.
    std::optional<ObjectAttributeValues> objectAttributeValues;

    static Attribute fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
