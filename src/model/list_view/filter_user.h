#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A user the list view can filter by; value-equal on `jqlTerm` alone.
struct FilterUser
{
    /// The value written into JQL.
    OptString jqlTerm;
    OptString displayName;
    /// Avatar URL.
    OptString picture;
    bool isSelected = false;

    /// Reads one "node" of the site's filter answer; the option is not chosen.
    static FilterUser fromJson(const boost::json::value &json);
    FilterUser copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(jqlTerm); }
    bool operator==(const FilterUser &other) const { return props() == other.props(); }
};

std::size_t qHash(const FilterUser &option, std::size_t seed = 0);

} // namespace model
