/*
 * Reads an epic, whose colour is the one required part.
 */
#include "model/epic.h"

#include "model/json_reader.h"

namespace model {

Epic Epic::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Epic");
    Epic epic;
    epic.id = r.integer("id");
    epic.key = r.text("key");
    const boost::json::value *color = r.find("color");
    // The color member is not optional, and the pointer is dereferenced next, so fail must not
    // return.
    if (!color)
        r.fail("color", "an object");
    epic.color = EpicColor::fromJson(*color);
    epic.summary = r.text("summary");
    epic.name = r.text("name");
    return epic;
}

} // namespace model
