/*
 * Converts an object type's icon between JSON and four optional texts: id, name and two picture
 * addresses.
 */
#include "model/assets/entry/referenced_object_type_icon.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::entry {

ReferencedObjectTypeIcon ReferencedObjectTypeIcon::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ReferencedObjectTypeIcon");
    ReferencedObjectTypeIcon record;
    // Kept as text, unlike the icon id of the insight records, which is read as a number through
    // numberOrDigits.
    record.id = r.text("id");
    record.name = r.text("name");
    record.url16 = r.text("url16");
    record.url48 = r.text("url48");
    return record;
}

boost::json::object ReferencedObjectTypeIcon::toJson() const
{
    JsonWriter w(4);
    w.add("id", id);
    w.add("name", name);
    w.add("url16", url16);
    w.add("url48", url48);
    return w.take();
}

} // namespace model::assets::entry
