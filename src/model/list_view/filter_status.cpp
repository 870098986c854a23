/*
 * Reads a status filter option together with the id of its category, and provides its copy and its
 * hash.
 */
#include "model/list_view/filter_status.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

FilterStatus FilterStatus::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FilterStatus");
    FilterStatus option;
    option.jqlTerm = r.text("jqlTerm");
    option.displayName = r.text("displayName");
    // A status without a category is still returned, with the category id left empty.
    if (const boost::json::value *category = r.find("statusCategory"))
        option.statusCategoryId = JsonReader(*category, "FilterStatus.statusCategory").text("statusCategoryId");
    return option;
}

FilterStatus FilterStatus::copyWith(OptBool isSelected) const
{
    FilterStatus copy(*this);
    // With no argument the copy keeps the current choice, so copyWith() is a plain copy.
    if (isSelected)
        copy.isSelected = *isSelected;
    return copy;
}

std::size_t qHash(const FilterStatus &option, std::size_t seed)
{
    return propsHash(seed, option.jqlTerm);
}

} // namespace model
