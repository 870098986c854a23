/*
 * Declares the attribute record that ObjectDetails holds in its list. It shares its name with the
 * list answer's record in model::assets, so inside the details namespace the plain name Attributes
 * means this one.
 */
#pragma once

#include "model/assets/details/object_attribute_values.h"
#include "model/assets/details/object_type_attribute.h"

#include <boost/json/object.hpp>

#include <QList>

namespace model::assets::details {

/// One attribute of an object's details with its values.
struct Attributes
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    std::optional<ObjectTypeAttribute> objectTypeAttribute;
    OptString objectTypeAttributeId;
    std::optional<QList<ObjectAttributeValues>> objectAttributeValues;
    OptString objectId;

    static Attributes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Attributes &) const = default;
};

} // namespace model::assets::details
