#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A status the list view can filter by; value-equal on `jqlTerm` alone.
struct FilterStatus
{
    /// The value written into JQL.
    OptString jqlTerm;
    OptString displayName;
    OptString statusCategoryId;
    bool isSelected = false;

    /// Reads one "node" of the site's filter answer; the option is not chosen.
    static FilterStatus fromJson(const boost::json::value &json);
    FilterStatus copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(jqlTerm); }
    bool operator==(const FilterStatus &other) const { return props() == other.props(); }
};

std::size_t qHash(const FilterStatus &option, std::size_t seed = 0);

} // namespace model
