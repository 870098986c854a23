/*
 * Reads and writes the four texts of an object type's icon.
 */
#include "model/assets/objecttype_icon.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets {

ObjecttypeIcon ObjecttypeIcon::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ObjecttypeIcon");
    // The values fill the struct by position, so this order must match the field declarations; a
    // swap of two texts would still compile.
    return {r.asText("id"), r.asText("name"), r.asText("url16"), r.asText("url48")};
}

boost::json::object ObjecttypeIcon::toJson() const
{
    return JsonWriter(4).add("id", id).add("name", name).add("url16", url16).add("url48", url48).take();
}

} // namespace model::assets
