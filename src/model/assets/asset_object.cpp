/*
 * Reads and writes one object of an Assets list, leaving the nested records and the attribute list
 * to their own types. Scalars are read loosely because deployments differ in whether they send
 * numbers or texts. Absent nested parts are left out when writing.
 */
#include "model/assets/asset_object.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets {

AssetObject AssetObject::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AssetObject");
    AssetObject object;
    object.workspaceId = r.asText("workspaceId");
    object.globalId = r.asText("globalId");
    object.id = r.asText("id");
    object.label = r.asText("label");
    object.objectKey = r.asText("objectKey");
    object.avatar = r.record<Avatar>("avatar");
    object.objectType = r.record<ObjectType>("objectType");
    object.created = r.asText("created");
    object.updated = r.asText("updated");
    object.hasAvatar = looseBool(r, "hasAvatar");
    // A timestamp sent as the text "1700" is stored as the number 1700, just as if it had been
    // sent as a number.
    object.timestamp = looseInteger(r, "timestamp");
    object.attributes = r.optionalList<Attributes>("attributes");
    object.links = r.record<Links>("_links");
    object.name = r.asText("name");
    object.objectSchemaId = r.asText("objectSchemaId");
    return object;
}

boost::json::object AssetObject::toJson() const
{
    // Fourteen is the most members this method adds: fifteen are read, but objectSchemaId is not
    // written, so an object holding one does not compare equal after a round trip.
    JsonWriter w(14);
    w.add("workspaceId", workspaceId).add("globalId", globalId).add("id", id).add("label", label);
    w.add("objectKey", objectKey);
    if (avatar)
        w.add("avatar", avatar);
    if (objectType)
        w.add("objectType", objectType);
    w.add("created", created).add("updated", updated).add("hasAvatar", hasAvatar).add("timestamp", timestamp);
    if (attributes)
        w.add("attributes", *attributes);
    if (links)
        w.add("_links", links);
    return w.add("name", name).take();
}

} // namespace model::assets
