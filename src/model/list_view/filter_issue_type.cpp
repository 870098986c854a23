/*
 * Reads one issue-type filter option from the site's JSON, copies it with a new chosen state and
 * hashes it. The hash takes in only the JQL term, which is also what equality compares, so name,
 * avatar and choice don't tell two options apart.
 */
#include "model/list_view/filter_issue_type.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

FilterIssueType FilterIssueType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "FilterIssueType");
    FilterIssueType option;
    option.jqlTerm = r.text("jqlTerm");
    option.displayName = r.text("displayName");
    if (const boost::json::value *types = r.find("issueTypes")) {
        const boost::json::array *array = types->if_array();
        if (!array)
            r.fail("issueTypes", "an array");
        // Only the first entry supplies the avatar; with three types under one term, the other two
        // are not looked at. An empty list leaves it unset.
        if (!array->empty()) {
            const JsonReader first(array->front(), "FilterIssueType.issueTypes");
            if (const boost::json::value *avatar = first.find("avatar"))
                option.avatar = JsonReader(*avatar, "FilterIssueType.avatar").text("medium");
        }
    }
    return option;
}

FilterIssueType FilterIssueType::copyWith(OptBool isSelected) const
{
    FilterIssueType copy(*this);
    if (isSelected)
        copy.isSelected = *isSelected;
    return copy;
}

std::size_t qHash(const FilterIssueType &option, std::size_t seed)
{
    return propsHash(seed, option.jqlTerm);
}

} // namespace model
