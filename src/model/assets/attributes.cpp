/*
 * Reads and writes one attribute of a listed object, together with its values. Identifiers are
 * read with asText, and each value is converted by ObjectAttributeValues.
 */
#include "model/assets/attributes.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets {

Attributes Attributes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Attributes");
    Attributes attribute;
    attribute.workspaceId = r.asText("workspaceId");
    attribute.globalId = r.asText("globalId");
    attribute.id = r.asText("id");
    attribute.objectTypeAttributeId = r.asText("objectTypeAttributeId");
    attribute.objectAttributeValues = r.optionalList<ObjectAttributeValues>("objectAttributeValues");
    attribute.objectId = r.asText("objectId");
    return attribute;
}

boost::json::object Attributes::toJson() const
{
    JsonWriter w(6);
    w.add("workspaceId", workspaceId).add("globalId", globalId).add("id", id);
    w.add("objectTypeAttributeId", objectTypeAttributeId);
    // Without a value list the key is left out altogether; an empty list is still written.
    if (objectAttributeValues)
        w.add("objectAttributeValues", *objectAttributeValues);
    return w.add("objectId", objectId).take();
}

} // namespace model::assets
