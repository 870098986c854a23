#pragma once

#include "model/status_category.h"

#include <tuple>

namespace model {

/// A workflow status; value-equal on `id`.
struct Status
{
    OptString self;
    OptString description;
    OptString iconUrl;
    OptString name;
    /// Read as text; an absent or null id gives the text "null".
    OptString id;
    std::optional<StatusCategory> statusCategory;
    /// Selection mark of the calendar's status filter; set only by copying.
    OptBool isSelected;

    static Status fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    Status copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(id); }
    bool operator==(const Status &other) const { return props() == other.props(); }
};

std::size_t qHash(const Status &status, std::size_t seed = 0);

} // namespace model
