#include "model/assets/details/object_attribute_values.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets::details {

ObjectAttributeValues ObjectAttributeValues::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectAttributeValues");
    ObjectAttributeValues values;
    values.referencedObject = r.record<ReferencedObject>("referencedObject");
    values.value = r.asText("value");
    values.displayValue = r.has("displayValue") ? r.asText("displayValue") : values.value;
    values.searchValue = r.asText("searchValue");
    values.referencedType = looseBool(r, "referencedType");
    values.json = r.object();
    return values;
}

boost::json::object ObjectAttributeValues::toJson() const
{
    JsonWriter w(5);
    if (referencedObject)
        w.add("referencedObject", referencedObject);
    return w.add("value", value)
        .add("displayValue", displayValue)
        .add("searchValue", searchValue)
        .add("referencedType", referencedType)
        .take();
}

} // namespace model::assets::details
