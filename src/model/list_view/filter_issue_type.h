#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// An issue type the list view can filter by; value-equal on `jqlTerm` alone.
struct FilterIssueType
{
    /// The value written into JQL.
    OptString jqlTerm;
    OptString displayName;
    /// The medium avatar URL.
    OptString avatar;
    bool isSelected = false;

    /// Reads one "node" of the site's filter answer; the option is not chosen.
    static FilterIssueType fromJson(const boost::json::value &json);
    FilterIssueType copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(jqlTerm); }
    bool operator==(const FilterIssueType &other) const { return props() == other.props(); }
};

std::size_t qHash(const FilterIssueType &option, std::size_t seed = 0);

} // namespace model
