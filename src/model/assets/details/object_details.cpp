/*
 * Reads and writes the full details of one Assets object. fromJson takes the scalars directly and
 * lets each nested record read its own part; toJson puts the members back under the same keys.
 * Unlike the list's AssetObject, it also handles extendedInfo.
 */
#include "model/assets/details/object_details.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets::details {

ObjectDetails ObjectDetails::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectDetails");
    ObjectDetails record;
    record.workspaceId = r.asText("workspaceId");
    record.globalId = r.asText("globalId");
    record.id = r.asText("id");
    record.label = r.asText("label");
    record.objectKey = r.asText("objectKey");
    record.avatar = r.record<Avatar>("avatar");
    record.objectType = r.record<ObjectType>("objectType");
    record.created = r.asText("created");
    record.updated = r.asText("updated");
    record.hasAvatar = r.flag("hasAvatar");
    // The text "1700" and the number 1700 give the same timestamp; text that is no whole number
    // gives none.
    record.timestamp = looseInteger(r, "timestamp");
    // Attributes is the details version here, found before the one in model::assets.
    record.attributes = r.optionalList<Attributes>("attributes");
    record.extendedInfo = r.record<ExtendedInfo>("extendedInfo");
    record.links = r.record<Links>("_links");
    record.name = r.asText("name");
    return record;
}

boost::json::object ObjectDetails::toJson() const
{
    JsonWriter w(15);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("id", id);
    w.add("label", label);
    w.add("objectKey", objectKey);
    // Nested parts are added only when present, so fifteen is the upper bound of members, not a
    // fixed count.
    if (avatar)
        w.add("avatar", avatar);
    if (objectType)
        w.add("objectType", objectType);
    w.add("created", created);
    w.add("updated", updated);
    w.add("hasAvatar", hasAvatar);
    w.add("timestamp", timestamp);
    if (attributes)
        w.add("attributes", *attributes);
    if (extendedInfo)
        w.add("extendedInfo", extendedInfo);
    if (links)
        w.add("_links", links);
    w.add("name", name);
    return w.take();
}

} // namespace model::assets::details
