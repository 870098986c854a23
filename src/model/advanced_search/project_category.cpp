/*
 * Maps a project category between JSON and four optional texts, with the same keys in both
 * directions.
 */
#include "model/advanced_search/project_category.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

ProjectCategory ProjectCategory::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ProjectCategory");
    // The values fill the members by position, so this order must follow the declaration.
    return ProjectCategory{r.text("self"), r.text("id"), r.text("name"), r.text("description")};
}

boost::json::object ProjectCategory::toJson() const
{
    return JsonWriter(4).add("self", self).add("id", id).add("name", name).add("description", description).take();
}

} // namespace model::advanced_search
