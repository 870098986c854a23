/*
 * Maps a field's value type between JSON and two optional texts, with the same keys both ways.
 */
#include "model/advanced_search/schema.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

Schema Schema::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Schema");
    // The order here must match the members' declaration order.
    return Schema{r.text("type"), r.text("system")};
}

boost::json::object Schema::toJson() const
{
    return JsonWriter(2).add("type", type).add("system", system).take();
}

} // namespace model::advanced_search
