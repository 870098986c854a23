#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A link type of the site; value-equal on `id`, `inward`, `outward`. It is only read.
struct IssueLinkType
{
    OptString id;
    OptString name;
    OptString inward;
    OptString outward;
    OptString self;
    /// Selection mark of the issue-link screen; false after reading.
    OptBool isSelected;

    static IssueLinkType fromJson(const boost::json::value &json);
    IssueLinkType copyWith(const OptString &inward = std::nullopt, const OptString &outward = std::nullopt,
                           OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(id, inward, outward); }
    bool operator==(const IssueLinkType &other) const { return props() == other.props(); }
};

std::size_t qHash(const IssueLinkType &type, std::size_t seed = 0);

} // namespace model
