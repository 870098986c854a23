/*
 * Makes a project field from JSON, from a bare id or from another field with a new choice.
 * Equality and hash look at the id alone, so a field made by withId matches the full one in a
 * search.
 */
#include "model/list_view/jira_project_field.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

JiraProjectField JiraProjectField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraProjectField");
    JiraProjectField field;
    field.fieldId = r.text("fieldId");
    field.name = r.text("name");
    field.type = r.text("type");
    if (const boost::json::value *options = r.find("fieldOptions"))
        field.fieldOptions = JsonReader(*options, "JiraProjectField.fieldOptions").list<FieldOption>("nodes");
    return field;
}

JiraProjectField JiraProjectField::withId(const QString &fieldId)
{
    JiraProjectField field;
    field.fieldId = fieldId;
    return field;
}

JiraProjectField JiraProjectField::copyWith(bool isSelected) const
{
    JiraProjectField copy(*this);
    // The argument is required here, unlike in the filter options' copyWith, so the choice is set
    // on every call.
    copy.isSelected = isSelected;
    return copy;
}

std::size_t qHash(const JiraProjectField &field, std::size_t seed)
{
    return propsHash(seed, field.fieldId);
}

} // namespace model
