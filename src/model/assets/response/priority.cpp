/*
 * Copies a name and an icon URL between JSON and a record, using the same two keys both ways.
 */
#include "model/assets/response/priority.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

Priority Priority::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Priority");
    Priority record;
    record.name = r.text("name");
    record.iconUrl = r.text("iconUrl");
    return record;
}

boost::json::object Priority::toJson() const
{
    // Two keys follow, matching the count given here.
    JsonWriter w(2);
    w.add("name", name);
    w.add("iconUrl", iconUrl);
    return w.take();
}

} // namespace model::assets::response
