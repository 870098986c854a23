/*
 * Declares the object type record of a filter entry, with its icon held by value and every field
 * optional.
 */
#pragma once

#include "model/assets/entry/referenced_object_type_icon.h"

#include <boost/json/object.hpp>

namespace model::assets::entry {

/// The type of an entry's referenced object (it has no description).
struct ObjectType
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    OptInt type;
    std::optional<ReferencedObjectTypeIcon> icon;
    OptInt position;
    OptString created;
    OptString updated;
    OptInt objectCount;
    // The parent is known by its id only; no parent record is nested, so the type never contains
    // itself.
    OptString parentObjectTypeId;
    OptString objectSchemaId;
    OptBool inherited;
    OptBool abstractObjectType;
    OptBool parentObjectTypeInherited;

    static ObjectType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    // A changed object count alone makes two records of the same type unequal.
    bool operator==(const ObjectType &) const = default;
};

} // namespace model::assets::entry
