/*
 * Reads the type description of one field from a JSON object, or gives an empty one for null.
 */
#include "model/instance_field_schema.h"

#include "model/json_reader.h"

namespace model {

InstanceFieldSchema InstanceFieldSchema::fromJson(const boost::json::value &json)
{
    if (json.is_null())
        return {};
    const JsonReader r(json, "InstanceFieldSchema");
    // The values are positional, so they must follow the declaration order of the struct's
    // members.
    return InstanceFieldSchema{r.text("type"), r.text("items"), r.text("custom"), r.integer("customId"),
                               r.text("system")};
}

} // namespace model
