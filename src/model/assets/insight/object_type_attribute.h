#pragma once

#include "model/assets/insight/insight_details_response_object_type.h"
#include "model/assets/insight/object_type_attribute_default_type.h"

namespace model::assets::insight {

/// The definition of an attribute of an Assets object type.
struct ObjectTypeAttribute
{
    /// Kept as sent: a number on Data Center, a text on Cloud.
    boost::json::value id;
    OptString name;
    /// Whether this attribute is the object's label.
    OptBool label;
    std::optional<ObjectTypeAttributeDefaultType> defaultType;
    std::optional<InsightDetailsResponseObjectType> referenceObjectType;

    static ObjectTypeAttribute fromJson(const boost::json::value &json);
};

} // namespace model::assets::insight
