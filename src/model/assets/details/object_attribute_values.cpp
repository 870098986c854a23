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
    w.add("value", value).add("displayValue", displayValue).add("searchValue", searchValue).add("referencedType", referencedType);
    // The records a value of a user, group, project or status attribute carries go along, so that
    // the value reads back whole (the edit form starts from them).
    for (const char *record : {"user", "group", "project", "status"})
        if (const boost::json::value *member = json.if_contains(record))
            w.add(record, *member);
    return w.take();
}

} // namespace model::assets::details
