/*
 * Reads and writes object types, along with the variant that an attribute refers to. Both share
 * one reader and one writer: the variant's fromJson runs ObjectType::fromJson and then clears the
 * description, and the two toJson methods call written, whose argument decides whether the
 * description key appears. A field added to the reader and to written therefore serves both types.
 */
#include "model/assets/object_type.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets {

ObjectType ObjectType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectType");
    ObjectType type;
    type.workspaceId = r.asText("workspaceId");
    type.globalId = r.asText("globalId");
    type.id = r.asText("id");
    type.name = r.asText("name");
    type.type = looseInteger(r, "type");
    type.description = r.asText("description");
    type.icon = r.record<ObjectTypeIcon>("icon");
    type.position = looseInteger(r, "position");
    type.created = r.asText("created");
    type.updated = r.asText("updated");
    type.objectCount = looseInteger(r, "objectCount");
    type.parentObjectTypeId = r.asText("parentObjectTypeId");
    type.objectSchemaId = r.asText("objectSchemaId");
    type.inherited = r.flag("inherited");
    type.abstractObjectType = r.flag("abstractObjectType");
    type.parentObjectTypeInherited = r.flag("parentObjectTypeInherited");
    return type;
}

boost::json::object ObjectType::toJson() const
{
    return written(true);
}

// With true, an absent description is still written, as null; with false the key is left out
// altogether. An absent icon drops its key in both cases, so an empty ObjectType gives 15 keys and
// an empty ReferenceObjectType 14.
boost::json::object ObjectType::written(bool withDescription) const
{
    JsonWriter w(16);
    w.add("workspaceId", workspaceId).add("globalId", globalId).add("id", id).add("name", name).add("type", type);
    if (withDescription)
        w.add("description", description);
    if (icon)
        w.add("icon", icon);
    return w.add("position", position)
        .add("created", created)
        .add("updated", updated)
        .add("objectCount", objectCount)
        .add("parentObjectTypeId", parentObjectTypeId)
        .add("objectSchemaId", objectSchemaId)
        .add("inherited", inherited)
        .add("abstractObjectType", abstractObjectType)
        .add("parentObjectTypeInherited", parentObjectTypeInherited)
        .take();
}

ReferenceObjectType ReferenceObjectType::fromJson(const boost::json::value &json)
{
    ReferenceObjectType type;
    // Assigning the base part fills the whole object, because the derived struct adds no fields of
    // its own.
    static_cast<ObjectType &>(type) = ObjectType::fromJson(json);
    // Equality compares descriptions, so a kept one would make two references differ by a text
    // that toJson does not write.
    type.description.reset();
    return type;
}

} // namespace model::assets
