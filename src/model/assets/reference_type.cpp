/*
 * Reads and writes the relation that a reference attribute expresses, taking its texts loosely and
 * its one flag strictly.
 */
#include "model/assets/reference_type.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets {

ReferenceType ReferenceType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ReferenceType");
    // Filled by position in the order of the field declarations: seven texts, then the flag. A new
    // field must go into the same place here and in the struct, or the texts after it shift.
    return {r.asText("workspaceId"), r.asText("globalId"), r.asText("id"),    r.asText("name"),
            r.asText("description"), r.asText("color"),    r.asText("url16"), r.flag("removable")};
}

boost::json::object ReferenceType::toJson() const
{
    return JsonWriter(8)
        .add("workspaceId", workspaceId)
        .add("globalId", globalId)
        .add("id", id)
        .add("name", name)
        .add("description", description)
        .add("color", color)
        .add("url16", url16)
        .add("removable", removable)
        .take();
}

} // namespace model::assets
