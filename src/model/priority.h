#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// An issue priority; value-equal on `id`.
struct Priority
{
    OptString self;
    OptString iconUrl;
    OptString name;
    OptString id;
    /// Selection mark of the calendar's priority filter; false after reading.
    OptBool isSelected;

    static Priority fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    Priority copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(id); }
    bool operator==(const Priority &other) const { return props() == other.props(); }
};

std::size_t qHash(const Priority &priority, std::size_t seed = 0);

} // namespace model
