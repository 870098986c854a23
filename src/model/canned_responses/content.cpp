/*
 * Reads and writes the two forms of a canned response's text.
 */
#include "model/canned_responses/content.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Content Content::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Content");
    // Filled by position: both members are OptString, so swapped arguments would still compile.
    return Content{r.text("text"), r.text("html")};
}

boost::json::object Content::toJson() const
{
    return JsonWriter(2).add("text", text).add("html", html).take();
}

} // namespace model
