#pragma once

#include "model/watcher.h"

#include <QList>

namespace model {

/// The watch summary of an issue.
struct Watches
{
    OptString self;
    OptInt watchCount;
    /// Whether the current user watches the issue.
    OptBool isWatching;
    QList<Watcher> watchers;

    static Watches fromJson(const boost::json::value &json);
    /// The watchers are written as plain users, so their own `isWatching` is not written.
    boost::json::object toJson() const;
    Watches copyWith(bool isWatching, OptInt watchCount = std::nullopt,
                     const std::optional<QList<Watcher>> &watchers = std::nullopt) const;
};

} // namespace model
