/*
 * Reads and writes the restriction of a comment.
 */
#include "model/comment_list/visibility.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::comment_list {

Visibility Visibility::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Visibility");
    // Type comes first, as declared; both are OptString, so the compiler would not notice a swap.
    return Visibility{r.text("type"), r.text("value")};
}

boost::json::object Visibility::toJson() const
{
    return JsonWriter(2).add("type", type).add("value", value).take();
}

} // namespace model::comment_list
