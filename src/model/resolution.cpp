/*
 * Reads a resolution from JSON and writes it back under the same four keys.
 */
#include "model/resolution.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Resolution Resolution::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Resolution");
    // The values must follow the order of the struct's fields: all four have the same type, so a
    // swapped pair would still compile.
    return Resolution{r.text("self"), r.text("id"), r.text("description"), r.text("name")};
}

boost::json::object Resolution::toJson() const
{
    return JsonWriter(4)
        .add("self", self)
        .add("id", id)
        .add("description", description)
        .add("name", name)
        .take();
}

} // namespace model
