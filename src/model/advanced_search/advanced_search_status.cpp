/*
 * Converts a workflow status between JSON and its struct, using the same keys both ways. Its
 * category is a nested record that comes from outside the advanced search types.
 */
#include "model/advanced_search/advanced_search_status.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

AdvancedSearchStatus AdvancedSearchStatus::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AdvancedSearchStatus");
    AdvancedSearchStatus status;
    status.self = r.text("self");
    status.description = r.text("description");
    status.iconUrl = r.text("iconUrl");
    status.name = r.text("name");
    // The id is read as text, not as a number, to match its OptString member.
    status.id = r.text("id");
    status.statusCategory = r.record<StatusCategory>("statusCategory");
    return status;
}

boost::json::object AdvancedSearchStatus::toJson() const
{
    return JsonWriter(6)
        .add("self", self)
        .add("description", description)
        .add("iconUrl", iconUrl)
        .add("name", name)
        .add("id", id)
        .add("statusCategory", statusCategory)
        .take();
}

} // namespace model::advanced_search
