/*
 * Builds a label filter option from JSON, copies it with a changed choice and hashes it by the JQL
 * term alone, in step with its equality.
 */
#include "model/list_view/filter_label.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

FilterLabel FilterLabel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FilterLabel");
    FilterLabel option;
    option.jqlTerm = r.text("jqlTerm");
    option.displayName = r.text("displayName");
    return option;
}

FilterLabel FilterLabel::copyWith(OptBool isSelected) const
{
    FilterLabel copy(*this);
    // Tests whether an argument was given, not its value, so copyWith(false) does unselect.
    if (isSelected)
        copy.isSelected = *isSelected;
    return copy;
}

std::size_t qHash(const FilterLabel &option, std::size_t seed)
{
    return propsHash(seed, option.jqlTerm);
}

} // namespace model
