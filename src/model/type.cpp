/*
 * Reads and writes the type of an issue link, using the same five text keys in both directions.
 */
#include "model/type.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Type Type::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Type");
    // Five texts filled by position: exchanging inward and outward here would compile and reverse
    // the link's wording.
    return Type{r.text("id"), r.text("name"), r.text("inward"), r.text("outward"), r.text("self")};
}

boost::json::object Type::toJson() const
{
    return JsonWriter(5)
        .add("id", id)
        .add("name", name)
        .add("inward", inward)
        .add("outward", outward)
        .add("self", self)
        .take();
}

} // namespace model
