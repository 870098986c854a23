/*
 * Reads one section of a form's design.
 */
#include "model/jira_form/jira_form_section.h"

#include "model/json_reader.h"

namespace model {

JiraFormSection JiraFormSection::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormSection");
    JiraFormSection section{r.text("sectionType"), std::nullopt};
    // Conditions that are not an array leave the field empty, while an empty array gives a present
    // list without elements.
    if (const boost::json::value *conditions = r.find("conditions"); conditions && conditions->is_array())
        section.conditions.emplace(conditions->get_array().begin(), conditions->get_array().end());
    return section;
}

} // namespace model
