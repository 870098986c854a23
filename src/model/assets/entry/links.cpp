/*
 * Converts the link record, a single text under the key "self", between JSON and its field, using
 * the same key both ways.
 */
#include "model/assets/entry/links.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

Links Links::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Links");
    Links record;
    record.self = r.text("self");
    return record;
}

boost::json::object Links::toJson() const
{
    JsonWriter w(1);
    w.add("self", self);
    return w.take();
}

} // namespace model::assets::entry
