#pragma once

#include "model/assets/default_type.h"
#include "model/assets/object_type.h"
#include "model/assets/reference_type.h"

#include <boost/json/array.hpp>

namespace model::assets {

/// One attribute of an object type, as a navigation-list answer lists its columns. Texts and whole
/// numbers are read loosely, the flags strictly.
struct ObjectSchemaAttribute
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    /// The attribute gives the object's label.
    OptBool label;
    OptInt type;
    /// Read, never written.
    std::optional<boost::json::array> typeValueMulti;
    std::optional<DefaultType> defaultType;
    OptBool editable;
    OptBool system;
    OptBool sortable;
    OptBool summable;
    OptBool indexed;
    OptInt minimumCardinality;
    OptInt maximumCardinality;
    OptBool removable;
    OptBool hidden;
    OptBool includeChildObjectTypes;
    OptBool uniqueAttribute;
    OptString options;
    OptInt position;
    // The rest is read, never written.
    OptString description;
    OptString referenceObjectTypeId;
    std::optional<ObjectType> objectType;
    std::optional<ReferenceType> referenceType;
    std::optional<ReferenceObjectType> referenceObjectType;

    static ObjectSchemaAttribute fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectSchemaAttribute &) const = default;
};

} // namespace model::assets
