/*
 * Converts an Assets status between JSON and a flat record, with the same seven keys on both
 * sides.
 */
#include "model/assets/entry/status.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

Status Status::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Status");
    Status record;
    record.workspaceId = r.text("workspaceId");
    record.globalId = r.text("globalId");
    record.id = r.text("id");
    record.name = r.text("name");
    record.description = r.text("description");
    // Kept as the bare number; no name is looked up for it and no range is checked here, so users
    // of the record must expect other values.
    record.category = r.integer("category");
    record.objectSchemaId = r.text("objectSchemaId");
    return record;
}

boost::json::object Status::toJson() const
{
    JsonWriter w(7);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("id", id);
    w.add("name", name);
    w.add("description", description);
    w.add("category", category);
    w.add("objectSchemaId", objectSchemaId);
    return w.take();
}

} // namespace model::assets::entry
