/*
 * Copies three optional texts between JSON and a record, using the same keys both ways.
 */
#include "model/assets/response/type.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

Type Type::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Type");
    Type record;
    record.name = r.text("name");
    record.description = r.text("description");
    record.iconUrl = r.text("iconUrl");
    return record;
}

boost::json::object Type::toJson() const
{
    // The count equals the three keys added below; a field missing here would be lost when a read
    // record is written again.
    JsonWriter w(3);
    w.add("name", name);
    w.add("description", description);
    w.add("iconUrl", iconUrl);
    return w.take();
}

} // namespace model::assets::response
