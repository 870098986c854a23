/*
 * Converts a project between JSON and four optional texts, using the same four keys for reading
 * and writing.
 */
#include "model/assets/entry/project.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

Project Project::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Project");
    Project record;
    record.avatarUrl = r.text("avatarUrl");
    // Kept as text, separate from key, which is a field of its own.
    record.id = r.text("id");
    record.name = r.text("name");
    record.key = r.text("key");
    return record;
}

boost::json::object Project::toJson() const
{
    JsonWriter w(4);
    w.add("avatarUrl", avatarUrl);
    w.add("id", id);
    w.add("name", name);
    w.add("key", key);
    return w.take();
}

} // namespace model::assets::entry
