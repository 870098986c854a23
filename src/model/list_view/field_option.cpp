/*
 * Reads an option whose two texts must both be there, and makes copies that differ in the
 * selection alone.
 */
#include "model/list_view/field_option.h"

#include "model/json_reader.h"

namespace model {

namespace {
QString required(const JsonReader &r, std::string_view key)
{
    const OptString text = r.text(key);
    // An absent key and null both fail here; an empty text passes.
    if (!text)
        r.fail(key, "present");
    return *text;
}
} // namespace

FieldOption FieldOption::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FieldOption");
    return FieldOption{required(r, "optionId"), required(r, "value"), false};
}

FieldOption FieldOption::copyWith(bool isSelected) const
{
    FieldOption copy(*this);
    copy.isSelected = isSelected;
    return copy;
}

} // namespace model
