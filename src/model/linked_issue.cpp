/*
 * Reads and writes the members shared by both directions of a link; `record` lets the caller
 * choose the name shown in error texts.
 */
#include "model/linked_issue.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

void LinkedIssue::read(const boost::json::value &json, const char *record)
{
    const JsonReader r(json, record);
    id = r.text("id");
    key = r.text("key");
    self = r.text("self");
    const boost::json::value *value = r.find("fields");
    // The conditional yields a temporary, so Fields::fromJson gets a copy of the value that lives
    // until this statement ends.
    fields = Fields::fromJson(value ? *value : boost::json::value());
}

boost::json::object LinkedIssue::toJson() const
{
    return JsonWriter(4).add("id", id).add("key", key).add("fields", fields).add("self", self).take();
}

} // namespace model
