/*
 * Reads a project role with its users and groups and writes it back under the same keys.
 */
#include "model/comment_visibility/roles_model.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

namespace {

// Shared by both lists in toJson: none becomes a JSON null, while an empty list becomes an empty
// array.
template <class T>
boost::json::value listValue(const std::optional<QList<T>> &list)
{
    return list ? boost::json::value(JsonWriter::array(*list)) : boost::json::value();
}

} // namespace

RolesModel RolesModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "RolesModel");
    // The arguments follow the declaration order of the members.
    return RolesModel{r.integer("id"), r.text("name"), r.integer("total"), r.optionalList<Users>("users"),
                      r.optionalList<Groups>("groups")};
}

boost::json::object RolesModel::toJson() const
{
    return JsonWriter(5)
        .add("id", id)
        .add("name", name)
        .add("total", total)
        .add("users", listValue(users))
        .add("groups", listValue(groups))
        .take();
}

} // namespace model
