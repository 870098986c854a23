#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A label the list view can filter by; value-equal on `jqlTerm` alone.
struct FilterLabel
{
    /// The value written into JQL.
    OptString jqlTerm;
    OptString displayName;
    bool isSelected = false;

    /// Reads one "node" of the site's filter answer; the option is not chosen.
    static FilterLabel fromJson(const boost::json::value &json);
    FilterLabel copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(jqlTerm); }
    bool operator==(const FilterLabel &other) const { return props() == other.props(); }
};

std::size_t qHash(const FilterLabel &option, std::size_t seed = 0);

} // namespace model
