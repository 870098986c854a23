#pragma once

#include "model/watcher.h"

#include <QList>

namespace model {

/// The answer of an issue's watchers request. Unlike Watches it writes "isWatching" first.
struct WatchersResponse
{
    OptString self;
    OptBool isWatching;
    OptInt watchCount;
    QList<Watcher> watchers;

    static WatchersResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    WatchersResponse copyWith(bool isWatching, const QList<Watcher> &watchers,
                              OptInt watchCount = std::nullopt) const;
};

} // namespace model
