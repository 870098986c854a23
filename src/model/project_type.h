#pragma once

#include "model/json_types.h"

#include <tuple>

namespace model {

/// A project type of the projects filter; value-equal on `key`.
struct ProjectType
{
    OptString key;
    OptString formattedKey;
    OptString descriptionI18nKey;
    OptString icon;
    OptString color;
    /// Every type starts selected in the projects filter.
    OptBool isSelected;

    static ProjectType fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    ProjectType copyWith(OptBool isSelected = std::nullopt) const;

    auto props() const { return std::tie(key); }
    bool operator==(const ProjectType &other) const { return props() == other.props(); }
};

std::size_t qHash(const ProjectType &type, std::size_t seed = 0);

} // namespace model
