/*
 * Converts one attribute value between JSON and its struct; reading fills in a missing display
 * text, so writing can yield a key that the input lacked.
 */
#include "model/assets/object_attribute_values.h"

#include "model/assets/asset_reads.h"
#include "model/json_writer.h"

namespace model::assets {

ObjectAttributeValues ObjectAttributeValues::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjectAttributeValues");
    ObjectAttributeValues values;
    values.value = r.asText("value");
    // Needs value to be read first. An input of {"value": "7"} gives "7" for both fields, and
    // toJson then writes both.
    values.displayValue = r.has("displayValue") ? r.asText("displayValue") : values.value;
    values.searchValue = r.asText("searchValue");
    values.referencedType = looseBool(r, "referencedType");
    return values;
}

boost::json::object ObjectAttributeValues::toJson() const
{
    return JsonWriter(4)
        .add("value", value)
        .add("displayValue", displayValue)
        .add("searchValue", searchValue)
        .add("referencedType", referencedType)
        .take();
}

} // namespace model::assets
