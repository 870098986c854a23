#pragma once

#include "screens/updates/models/action.h"

/// One entry of a release-notes section.
struct Notes
{
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> recordUrl;
    std::optional<QString> imageUrl;
    std::optional<Action> action;

    static Notes fromJson(const boost::json::value &value);
    /// The five members, "action" as its map or null.
    boost::json::object toJson() const;
    bool operator==(const Notes &) const = default;
};
