/*
 * Reads and writes a group under the keys "name" and "self"; both are text, so the initialiser
 * must keep the field order.
 */
#include "model/saved_filter/group.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Group Group::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Group");
    return Group{r.text("name"), r.text("self")};
}

boost::json::object Group::toJson() const
{
    return JsonWriter(2).add("name", name).add("self", self).take();
}

} // namespace model
