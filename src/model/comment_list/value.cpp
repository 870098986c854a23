/*
 * Reads and writes the "internal" mark of a comment property.
 */
#include "model/comment_list/value.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::comment_list {

Value Value::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Value");
    // Kept as raw JSON, so true and the text "true" stay different.
    return Value{r.anyValue("internal")};
}

boost::json::object Value::toJson() const
{
    return JsonWriter(1).add("internal", internal).take();
}

} // namespace model::comment_list
