/*
 * Declares the record for an attribute definition in which every field may be missing, together
 * with its JSON reading and writing. The nested records are held by value, so copying the record
 * copies them too.
 */
#pragma once

#include "model/assets/default_type.h"
#include "model/assets/object_type.h"
#include "model/assets/reference_type.h"

#include <boost/json/object.hpp>

namespace model::assets::details {

/// The definition of one attribute of an object's type.
struct ObjectTypeAttribute
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    OptBool label;
    OptInt type;
    std::optional<DefaultType> defaultType;
    std::optional<ReferenceType> referenceType;
    OptString referenceObjectTypeId;
    std::optional<ReferenceObjectType> referenceObjectType;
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
    OptString description;

    static ObjectTypeAttribute fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    // Compares member by member, nested records included, so a new field joins the comparison by
    // itself. An unset nested record equals only another unset one.
    bool operator==(const ObjectTypeAttribute &) const = default;
};

} // namespace model::assets::details
