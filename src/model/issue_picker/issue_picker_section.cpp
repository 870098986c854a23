/*
 * Reads one section of the picker's answer with its tickets.
 */
#include "model/issue_picker/issue_picker_section.h"

#include "model/json_reader.h"

namespace model {

IssuePickerSection IssuePickerSection::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssuePickerSection");
    IssuePickerSection section;
    section.label = r.text("label");
    section.sub = r.text("sub");
    section.id = r.text("id");
    // Freshly read tickets carry no marks, so an earlier selection has to be set on them again.
    section.issues = r.list<IssuePickerTicket>("issues");
    return section;
}

} // namespace model
