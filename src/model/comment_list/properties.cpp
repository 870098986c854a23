/*
 * Reads and writes one key and value pair of a comment.
 */
#include "model/comment_list/properties.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::comment_list {

Properties Properties::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Properties");
    // The value is read as a Value record, whose one member is "internal".
    return Properties{r.text("key"), r.record<Value>("value")};
}

boost::json::object Properties::toJson() const
{
    return JsonWriter(2).add("key", key).add("value", value).take();
}

} // namespace model::comment_list
