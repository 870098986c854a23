#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A priority the list view can filter by; value-equal on `jqlTerm` alone.
struct FilterPriority
{
    /// The value written into JQL.
    OptString jqlTerm;
    OptString displayName;
    OptString iconUrl;
    bool isSelected = false;

    /// Reads one "node" of the site's filter answer; the option is not chosen.
    static FilterPriority fromJson(const boost::json::value &json);
    FilterPriority copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(jqlTerm); }
    bool operator==(const FilterPriority &other) const { return props() == other.props(); }
};

std::size_t qHash(const FilterPriority &option, std::size_t seed = 0);

} // namespace model
