#pragma once

#include "local_data/records/user.h"

#include <QList>
#include <QString>

#include <variant>

struct ManageAccountsInitial
{
    bool operator==(const ManageAccountsInitial &) const = default;
};

struct ManageAccountsLoading
{
    bool operator==(const ManageAccountsLoading &) const = default;
};

/// The stored accounts, as the database's watched list last gave them.
struct ManageAccountsUsersLoaded
{
    QList<User> users;
    bool showBackButton = true;
    bool operator==(const ManageAccountsUsersLoaded &) const = default;
};

/// An account is being made the active one; its row shows a spinner.
struct ManageAccountsSwitchLoading
{
    User user;
    QList<User> users;
    bool operator==(const ManageAccountsSwitchLoading &other) const { return users == other.users; }
};

struct ManageAccountsError
{
    QString message;
    bool operator==(const ManageAccountsError &) const = default;
};

using ManageAccountsState = std::variant<ManageAccountsInitial, ManageAccountsLoading, ManageAccountsUsersLoaded,
                                         ManageAccountsSwitchLoading, ManageAccountsError>;

/// The accounts a state lists: those of a loaded list or of a switch.
inline QList<User> usersOf(const ManageAccountsState &state)
{
    if (const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&state))
        return loaded->users;
    if (const auto *switching = std::get_if<ManageAccountsSwitchLoading>(&state))
        return switching->users;
    return {};
}
