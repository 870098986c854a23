/*
 * Reads and writes one attribute of an object's details. Besides the values it can carry the
 * attribute's definition as a nested record, which the list answer's Attributes lacks. The
 * definition and the values are each converted by their own type.
 */
#include "model/assets/details/attributes.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets::details {

Attributes Attributes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Attributes");
    Attributes record;
    record.workspaceId = r.asText("workspaceId");
    record.globalId = r.asText("globalId");
    record.id = r.asText("id");
    record.objectTypeAttribute = r.record<ObjectTypeAttribute>("objectTypeAttribute");
    record.objectTypeAttributeId = r.asText("objectTypeAttributeId");
    record.objectAttributeValues = r.optionalList<ObjectAttributeValues>("objectAttributeValues");
    record.objectId = r.asText("objectId");
    return record;
}

boost::json::object Attributes::toJson() const
{
    JsonWriter w(7);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("id", id);
    // The definition and the value list are skipped when absent, while objectTypeAttributeId is
    // handed to the writer either way.
    if (objectTypeAttribute)
        w.add("objectTypeAttribute", objectTypeAttribute);
    w.add("objectTypeAttributeId", objectTypeAttributeId);
    if (objectAttributeValues)
        w.add("objectAttributeValues", *objectAttributeValues);
    w.add("objectId", objectId);
    return w.take();
}

} // namespace model::assets::details
