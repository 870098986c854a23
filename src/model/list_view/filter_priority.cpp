/*
 * Reads a priority filter option, whose icon sits one level below the option itself, and provides
 * its copy and its hash.
 */
#include "model/list_view/filter_priority.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

FilterPriority FilterPriority::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FilterPriority");
    FilterPriority option;
    option.jqlTerm = r.text("jqlTerm");
    option.displayName = r.text("displayName");
    if (const boost::json::value *priority = r.find("priority"))
        option.iconUrl = JsonReader(*priority, "FilterPriority.priority").text("iconUrl");
    return option;
}

FilterPriority FilterPriority::copyWith(OptBool isSelected) const
{
    FilterPriority copy(*this);
    if (isSelected)
        copy.isSelected = *isSelected;
    return copy;
}

std::size_t qHash(const FilterPriority &option, std::size_t seed)
{
    // Must not take in a member that operator== ignores, or equal options could hash differently
    // and be missed in a QHash or QSet.
    return propsHash(seed, option.jqlTerm);
}

} // namespace model
