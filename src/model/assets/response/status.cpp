/*
 * Copies three optional texts between JSON and a record, using the same keys both ways.
 */
#include "model/assets/response/status.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

Status Status::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Status");
    Status record;
    record.name = r.text("name");
    record.description = r.text("description");
    record.colorName = r.text("colorName");
    return record;
}

boost::json::object Status::toJson() const
{
    // The 3 matches the keys added below; a new field needs a line in fromJson, one here and a
    // higher count.
    JsonWriter w(3);
    w.add("name", name);
    w.add("description", description);
    w.add("colorName", colorName);
    return w.take();
}

} // namespace model::assets::response
