/*
 * Reads the "self" entry of a links record as text, whatever kind of value it holds, and writes it
 * back under the same key.
 */
#include "model/assets/links.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets {

Links Links::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Links");
    return {r.asText("self")};
}

boost::json::object Links::toJson() const
{
    return JsonWriter(1).add("self", self).take();
}

} // namespace model::assets
