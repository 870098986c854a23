/*
 * Converts the type of a referenced object between JSON and a record of optional fields. The icon
 * is the one nested record and does its own conversion; the rest is read straight into the fields.
 * Each key appears once in fromJson and once in toJson, and the two lists have to stay in step.
 */
#include "model/assets/entry/object_type.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

ObjectType ObjectType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectType");
    ObjectType record;
    record.workspaceId = r.text("workspaceId");
    record.globalId = r.text("globalId");
    record.id = r.text("id");
    record.name = r.text("name");
    // The type, position and object count go through the strict-named integer read, whereas the
    // ids around them are kept as texts.
    record.type = r.integer("type");
    record.icon = r.record<ReferencedObjectTypeIcon>("icon");
    record.position = r.integer("position");
    record.created = r.text("created");
    record.updated = r.text("updated");
    record.objectCount = r.integer("objectCount");
    record.parentObjectTypeId = r.text("parentObjectTypeId");
    record.objectSchemaId = r.text("objectSchemaId");
    record.inherited = r.flag("inherited");
    record.abstractObjectType = r.flag("abstractObjectType");
    record.parentObjectTypeInherited = r.flag("parentObjectTypeInherited");
    return record;
}

boost::json::object ObjectType::toJson() const
{
    // 14 plain keys plus the icon; without an icon only 14 add calls are made.
    JsonWriter w(15);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("id", id);
    w.add("name", name);
    w.add("type", type);
    // Guarded so that a type without an icon gets no icon key from this method.
    if (icon)
        w.add("icon", icon);
    w.add("position", position);
    w.add("created", created);
    w.add("updated", updated);
    w.add("objectCount", objectCount);
    w.add("parentObjectTypeId", parentObjectTypeId);
    w.add("objectSchemaId", objectSchemaId);
    w.add("inherited", inherited);
    w.add("abstractObjectType", abstractObjectType);
    w.add("parentObjectTypeInherited", parentObjectTypeInherited);
    return w.take();
}

} // namespace model::assets::entry
