/*
 * Converts an issue type between JSON and its flat struct, which has no nested records; both
 * directions use the same keys.
 */
#include "model/advanced_search/advanced_search_type.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

AdvancedSearchType AdvancedSearchType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AdvancedSearchType");
    AdvancedSearchType type;
    type.self = r.text("self");
    type.id = r.text("id");
    type.description = r.text("description");
    type.iconUrl = r.text("iconUrl");
    type.name = r.text("name");
    type.subtask = r.flag("subtask");
    // The avatar's id is an integer whereas the type's own id is text, so the two need different
    // reader calls.
    type.avatarId = r.integer("avatarId");
    return type;
}

boost::json::object AdvancedSearchType::toJson() const
{
    return JsonWriter(7)
        .add("self", self)
        .add("id", id)
        .add("description", description)
        .add("iconUrl", iconUrl)
        .add("name", name)
        .add("subtask", subtask)
        .add("avatarId", avatarId)
        .take();
}

} // namespace model::advanced_search
