/*
 * Converts a single permission between JSON and its record.
 */
#include "model/permissions/permission.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Permission Permission::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Permission");
    // The values fill the struct by position. Five of them share one type, so reordering the
    // fields in the header would mix them up without a compile error.
    return Permission{r.text("id"),   r.text("key"),         r.text("name"),
                      r.text("type"), r.text("description"), r.flag("havePermission")};
}

boost::json::object Permission::toJson() const
{
    return JsonWriter(6)
        .add("id", id)
        .add("key", key)
        .add("name", name)
        .add("type", type)
        .add("description", description)
        .add("havePermission", havePermission)
        .take();
}

} // namespace model
