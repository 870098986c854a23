/*
 * Reads an issue's parent with its id, key and nested fields.
 */
#include "model/parent.h"

#include "model/fields.h"
#include "model/json_reader.h"

namespace model {

Parent Parent::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Parent");
    Parent parent;
    parent.id = r.text("id");
    parent.key = r.text("key");
    // Without "fields" the pointer stays null, so users must test it.
    if (const boost::json::value *fields = r.find("fields"))
        parent.fields = Fields::fromJson(*fields);
    return parent;
}

} // namespace model
