/*
 * Converts the name and id of a location to and from JSON, reading them in the order the members
 * are declared.
 */
#include "model/tempo_responses/tempo_location.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

TempoLocation TempoLocation::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TempoLocation");
    return {r.text("name"), r.integer("id")};
}

boost::json::object TempoLocation::toJson() const
{
    return JsonWriter(2).add("name", name).add("id", id).take();
}

} // namespace model
