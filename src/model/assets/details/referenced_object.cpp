/*
 * Reads and writes the object behind a reference value, passing avatar, type and links on to their
 * own records. Both methods must keep the same keys for a record to survive being written and read
 * again.
 */
#include "model/assets/details/referenced_object.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets::details {

ReferencedObject ReferencedObject::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ReferencedObject");
    ReferencedObject record;
    record.workspaceId = r.asText("workspaceId");
    record.globalId = r.asText("globalId");
    record.id = r.asText("id");
    record.label = r.asText("label");
    record.objectKey = r.asText("objectKey");
    record.avatar = r.record<Avatar>("avatar");
    record.objectType = r.record<ReferenceObjectType>("objectType");
    record.created = r.asText("created");
    record.updated = r.asText("updated");
    // Read from its own key and not worked out from avatar, so the two may disagree.
    record.hasAvatar = r.flag("hasAvatar");
    record.timestamp = looseInteger(r, "timestamp");
    // The JSON key starts with an underscore that the member name lacks; toJson has to use the
    // same spelling.
    record.links = r.record<Links>("_links");
    record.name = r.asText("name");
    return record;
}

boost::json::object ReferencedObject::toJson() const
{
    // Ten plain keys and three conditional ones make 13.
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

} // namespace model::assets::details
