/*
 * Converts an issue type of the project picker between JSON and its record, using the same seven
 * keys both ways.
 */
#include "model/project_picker/issuetypes.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::project_picker {

Issuetypes Issuetypes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Issuetypes");
    // Positional as well: the order here must follow the field order in the header, with the
    // subtask flag sixth.
    return Issuetypes{r.text("self"), r.text("id"),      r.text("description"), r.text("iconUrl"),
                      r.text("name"), r.flag("subtask"), r.text("expand")};
}

boost::json::object Issuetypes::toJson() const
{
    return JsonWriter(7)
        .add("self", self)
        .add("id", id)
        .add("description", description)
        .add("iconUrl", iconUrl)
        .add("name", name)
        .add("subtask", subtask)
        .add("expand", expand)
        .take();
}

} // namespace model::project_picker
