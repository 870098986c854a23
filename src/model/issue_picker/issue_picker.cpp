/*
 * Reads the picker's sections and can put one changed section into a copy.
 */
#include "model/issue_picker/issue_picker.h"

#include "model/json_reader.h"

namespace model {

IssuePicker IssuePicker::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssuePicker");
    return IssuePicker{r.list<IssuePickerSection>("sections")};
}

IssuePicker IssuePicker::copyWith(const IssuePickerSection &section) const
{
    IssuePicker copy = *this;
    // The search compares ids only and replaces the first match; without a match the copy stays
    // unchanged.
    const qsizetype at = copy.sections.indexOf(section);
    if (at >= 0)
        copy.sections[at] = section;
    return copy;
}

} // namespace model
