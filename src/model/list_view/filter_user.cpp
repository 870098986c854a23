/*
 * Reads a user filter option, taking the term and name from the option and the picture from its
 * nested user, and provides its copy and hash.
 */
#include "model/list_view/filter_user.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

FilterUser FilterUser::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FilterUser");
    FilterUser option;
    option.jqlTerm = r.text("jqlTerm");
    option.displayName = r.text("displayName");
    // An option without a "user" member is kept, just without a picture.
    if (const boost::json::value *user = r.find("user"))
        option.picture = JsonReader(*user, "FilterUser.user").text("picture");
    return option;
}

FilterUser FilterUser::copyWith(OptBool isSelected) const
{
    FilterUser copy(*this);
    if (isSelected)
        copy.isSelected = *isSelected;
    return copy;
}

std::size_t qHash(const FilterUser &option, std::size_t seed)
{
    return propsHash(seed, option.jqlTerm);
}

} // namespace model
