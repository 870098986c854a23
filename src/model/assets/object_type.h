#pragma once

#include "model/assets/objecttype_icon.h"

namespace model::assets {

/// The type an Assets object (or an attribute of a type) names. Texts and whole numbers are read
/// loosely; the three flags strictly.
struct ObjectType
{
    OptString workspaceId;
    OptString globalId;
    OptString id;
    OptString name;
    OptInt type;
    OptString description;
    std::optional<ObjectTypeIcon> icon;
    OptInt position;
    OptString created;
    OptString updated;
    OptInt objectCount;
    OptString parentObjectTypeId;
    OptString objectSchemaId;
    OptBool inherited;
    OptBool abstractObjectType;
    OptBool parentObjectTypeInherited;

    static ObjectType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const ObjectType &) const = default;

protected:
    boost::json::object written(bool withDescription) const;
};

/// The type an attribute refers to: an object type without its description.
struct ReferenceObjectType : ObjectType
{
    static ReferenceObjectType fromJson(const boost::json::value &json);
    boost::json::object toJson() const { return written(false); }
};

} // namespace model::assets
