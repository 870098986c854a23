/*
 * Converts a status category between JSON and its record, using the same five keys both ways.
 */
#include "model/status_category.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

StatusCategory StatusCategory::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "StatusCategory");
    StatusCategory category;
    category.self = r.text("self");
    // The id is read as an integer here, unlike the id of Status, which is kept as text.
    category.id = r.integer("id");
    category.key = r.text("key");
    category.colorName = r.text("colorName");
    category.name = r.text("name");
    return category;
}

boost::json::object StatusCategory::toJson() const
{
    // The number passed to JsonWriter matches the count of add calls; adjust both together.
    return JsonWriter(5)
        .add("self", self)
        .add("id", id)
        .add("key", key)
        .add("colorName", colorName)
        .add("name", name)
        .take();
}

} // namespace model
