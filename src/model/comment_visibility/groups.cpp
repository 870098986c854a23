/*
 * Reads and writes one group of a project role, the element type of the "groups" list in
 * RolesModel.
 */
#include "model/comment_visibility/groups.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

Groups Groups::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Groups");
    return Groups{r.integer("id"), r.text("name")};
}

boost::json::object Groups::toJson() const
{
    return JsonWriter(2).add("id", id).add("name", name).take();
}

} // namespace model
