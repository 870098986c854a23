/*
 * Converts the object behind a filter entry between JSON and a record. Avatar, type and links are
 * read and written by the entry namespace's own records, so a change to one of those changes this
 * object's JSON as well.
 */
#include "model/assets/entry/referenced_object.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

ReferencedObject ReferencedObject::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ReferencedObject");
    ReferencedObject record;
    record.workspaceId = r.text("workspaceId");
    record.globalId = r.text("globalId");
    record.id = r.text("id");
    record.label = r.text("label");
    record.objectKey = r.text("objectKey");
    record.avatar = r.record<Avatar>("avatar");
    // Uses the full ObjectType of this namespace, while the details record of the same name reads
    // a ReferenceObjectType here.
    record.objectType = r.record<ObjectType>("objectType");
    record.created = r.text("created");
    record.updated = r.text("updated");
    record.hasAvatar = r.flag("hasAvatar");
    record.timestamp = r.integer("timestamp");
    // The member is called links but the key is "_links", here and in toJson.
    record.links = r.record<Links>("_links");
    record.name = r.text("name");
    return record;
}

boost::json::object ReferencedObject::toJson() const
{
    // Counts all 13 possible keys, the three conditional ones included.
    JsonWriter w(13);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("id", id);
    w.add("label", label);
    w.add("objectKey", objectKey);
    if (avatar)
        w.add("avatar", avatar);
    if (objectType)
        w.add("objectType", objectType);
    w.add("created", created);
    w.add("updated", updated);
    w.add("hasAvatar", hasAvatar);
    w.add("timestamp", timestamp);
    if (links)
        w.add("_links", links);
    w.add("name", name);
    return w.take();
}

} // namespace model::assets::entry
