/*
 * Builds a form's design from JSON, passing each nested part to its own type's reader, and
 * compares two designs.
 */
#include "model/jira_form/jira_form_design.h"

#include <tuple>

namespace model {

JiraFormDesign JiraFormDesign::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormDesign");
    JiraFormDesign design;
    design.conditions = formObject(r, "conditions");
    design.layout = objectElements<AdfDoc>(r, "layout");
    design.questions = formMap<JiraFormQuestion>(r, "questions");
    design.sections = formMap<JiraFormSection>(r, "sections");
    design.settings = objectRecord<JiraFormSettings>(r, "settings");
    return design;
}

bool JiraFormDesign::operator==(const JiraFormDesign &other) const
{
    // The conditions stay out of the tie because they are held by pointer, where a plain == would
    // compare addresses and not contents.
    return sameJson(conditions, other.conditions)
        && std::tie(layout, questions, sections, settings)
               == std::tie(other.layout, other.questions, other.sections, other.settings);
}

} // namespace model
