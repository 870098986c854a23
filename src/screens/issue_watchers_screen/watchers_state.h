#pragma once

#include "model/watcher.h"

#include <QList>

#include <optional>
#include <variant>

namespace watchers_detail {
/// Lists compare by their users and their watching marks, which Watcher's own equality leaves out.
bool sameList(const QList<model::Watcher> &a, const QList<model::Watcher> &b);
} // namespace watchers_detail

struct WatchersInitial
{
    bool operator==(const WatchersInitial &) const = default;
};

struct WatchersLoading
{
    bool operator==(const WatchersLoading &) const = default;
};

/// The users to show: the matching watchers first, then the other users fetched so far.
struct WatchersLoaded
{
    QList<model::Watcher> users;
    QList<model::Watcher> watchers;
    /// Set after an add or a remove: whether it worked.
    std::optional<bool> success;
    std::optional<model::Watcher> user;
    std::optional<bool> isAdd;
    /// The first list after an opening.
    bool animate = false;
    /// Counts the lists, so that a re-sent one still reaches the view.
    quint64 serial = 0;
    bool operator==(const WatchersLoaded &other) const
    {
        return serial == other.serial && watchers_detail::sameList(users, other.users)
               && watchers_detail::sameList(watchers, other.watchers) && success == other.success && isAdd == other.isAdd
               && animate == other.animate;
    }
};

/// A watcher being added or removed: its row shows a spinner.
struct WatcherLoading
{
    model::Watcher user;
    QList<model::Watcher> users;
    bool operator==(const WatcherLoading &other) const
    {
        return user == other.user && watchers_detail::sameList(users, other.users);
    }
};

struct WatchersEmpty
{
    bool operator==(const WatchersEmpty &) const = default;
};

struct WatchersError
{
    bool operator==(const WatchersError &) const = default;
};

using WatchersState =
    std::variant<WatchersInitial, WatchersLoading, WatchersLoaded, WatcherLoading, WatchersEmpty, WatchersError>;
