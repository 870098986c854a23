/*
 * Converts the saved filter of a listed board, with its owner and permission entries, between JSON
 * and structs. Filter is the root and reaches Owner directly, and Values through the list of
 * PermissionEntries. Its toJson writes the same seven keys that fromJson reads.
 */
#include "model/boards/board_list_filter.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::board_list {

Owner Owner::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Owner");
    return Owner{r.text("userName"), r.text("displayName"), r.text("renderedLink")};
}

boost::json::object Owner::toJson() const
{
    return JsonWriter(3).add("userName", userName).add("displayName", displayName).add("renderedLink", renderedLink).take();
}

Values Values::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Values");
    return Values{r.text("type"), r.text("name")};
}

boost::json::object Values::toJson() const
{
    return JsonWriter(2).add("type", type).add("name", name).take();
}

PermissionEntries PermissionEntries::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PermissionEntries");
    // A plain list, so the record does not keep whether "values" was missing or empty.
    return PermissionEntries{r.list<Values>("values")};
}

boost::json::object PermissionEntries::toJson() const
{
    return JsonWriter(1).add("values", values).take();
}

Filter Filter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Filter");
    Filter filter;
    filter.id = r.integer("id");
    filter.name = r.text("name");
    filter.query = r.text("query");
    filter.owner = r.record<Owner>("owner");
    filter.canEdit = r.flag("canEdit");
    filter.isOrderedByRank = r.flag("isOrderedByRank");
    filter.permissionEntries = r.optionalList<PermissionEntries>("permissionEntries");
    return filter;
}

boost::json::object Filter::toJson() const
{
    // The permission entries are converted by hand to keep two cases apart: no list becomes null,
    // while an empty list becomes []. Both arms are wrapped as boost::json::value so that the
    // conditional has one type.
    return JsonWriter(7)
        .add("id", id)
        .add("name", name)
        .add("query", query)
        .add("owner", owner)
        .add("canEdit", canEdit)
        .add("isOrderedByRank", isOrderedByRank)
        .add("permissionEntries",
             permissionEntries ? boost::json::value(JsonWriter::array(*permissionEntries)) : boost::json::value())
        .take();
}

} // namespace model::board_list
