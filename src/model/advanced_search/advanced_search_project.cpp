/*
 * Converts a project between JSON and its struct, with the same keys in both directions. The
 * avatar URLs and the category are nested records, converted through their own types.
 */
#include "model/advanced_search/advanced_search_project.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

AdvancedSearchProject AdvancedSearchProject::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "AdvancedSearchProject");
    AdvancedSearchProject project;
    project.expand = r.text("expand");
    project.self = r.text("self");
    project.id = r.text("id");
    project.key = r.text("key");
    project.name = r.text("name");
    // These two members are optional records, while the other members are optional texts and one
    // flag.
    project.avatarUrls = r.record<field_meta::AvatarUrls>("avatarUrls");
    project.projectCategory = r.record<ProjectCategory>("projectCategory");
    project.disabled = r.flag("disabled");
    return project;
}

boost::json::object AdvancedSearchProject::toJson() const
{
    // The count given to the writer equals the number of add() calls below, so a new member
    // changes both.
    return JsonWriter(8)
        .add("expand", expand)
        .add("self", self)
        .add("id", id)
        .add("key", key)
        .add("name", name)
        .add("avatarUrls", avatarUrls)
        .add("projectCategory", projectCategory)
        .add("disabled", disabled)
        .take();
}

} // namespace model::advanced_search
