#pragma once

#include "model/watcher.h"

#include <QString>

#include <optional>
#include <variant>

/// Loads the issue's watchers and the first page of users; with no key the
/// same issue again, and with `keepQuery` the same search text.
struct InitializeWatchersEvent
{
    std::optional<QString> issueKey;
    std::optional<QString> query;
    bool keepQuery = false;
    bool operator==(const InitializeWatchersEvent &) const = default;
};

struct SearchForAUserEvent
{
    QString query;
    bool operator==(const SearchForAUserEvent &) const = default;
};

/// The next page of users, while there may be one.
struct FetchMoreUsersEvent
{
    bool operator==(const FetchMoreUsersEvent &) const = default;
};

struct AddWatcherEvent
{
    model::Watcher user;
    bool operator==(const AddWatcherEvent &other) const { return user == other.user; }
};

struct DeleteWatcherEvent
{
    model::Watcher user;
    bool operator==(const DeleteWatcherEvent &other) const { return user == other.user; }
};

using WatchersEvent =
    std::variant<InitializeWatchersEvent, SearchForAUserEvent, FetchMoreUsersEvent, AddWatcherEvent, DeleteWatcherEvent>;
