/*
 * Reads link types, copies them with single members changed, and hashes them by the members that
 * equality compares.
 */
#include "model/issue_link_type.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

IssueLinkType IssueLinkType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssueLinkType");
    // Positional in member order; the closing false is isSelected, which does not come from the
    // JSON.
    return IssueLinkType{r.text("id"), r.text("name"), r.text("inward"), r.text("outward"), r.text("self"), false};
}

// An empty argument keeps the present value, so a copy can replace a member but never clear it.
IssueLinkType IssueLinkType::copyWith(const OptString &inward, const OptString &outward, OptBool isSelected) const
{
    IssueLinkType copy(*this);
    if (inward)
        copy.inward = inward;
    if (outward)
        copy.outward = outward;
    if (isSelected)
        copy.isSelected = isSelected;
    return copy;
}

std::size_t qHash(const IssueLinkType &type, std::size_t seed)
{
    return propsHash(seed, type.id, type.inward, type.outward);
}

} // namespace model
