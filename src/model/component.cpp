/*
 * Reads a project component and makes the edited copy of one.
 */
#include "model/component.h"

#include "model/json_reader.h"

namespace model {

Component Component::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Component");
    Component component;
    // Always set after reading, to the empty text at least, whereas projectId can stay none.
    component.id = r.asText("id").value_or(QString());
    component.name = r.textOrEmpty("name");
    component.description = r.text("description");
    component.archived = r.flag("archived");
    component.lead = r.record<JiraUser>("lead");
    component.project = r.text("project");
    component.projectId = r.asText("projectId");
    return component;
}

// None means "keep": copyWith(none, "UI") changes the name alone. An empty text is a value and
// does replace the old one.
Component Component::copyWith(const OptString &description, const OptString &name) const
{
    Component copy(*this);
    if (description)
        copy.description = description;
    if (name)
        copy.name = name;
    return copy;
}

} // namespace model
