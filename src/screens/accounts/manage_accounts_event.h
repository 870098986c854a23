#pragma once

#include "screens/accounts/manage_accounts_state.h"

#include <variant>

/// Lists the stored accounts, with the way back to the home shell.
struct RequestAllUsers
{
    bool operator==(const RequestAllUsers &) const = default;
};

/// Lists the stored accounts without the way back: the active account is gone.
struct HideBackBtn
{
    bool operator==(const HideBackBtn &) const = default;
};

struct SetManageAccountState
{
    ManageAccountsState state;
    bool operator==(const SetManageAccountState &) const = default;
};

/// Deletes the account row (and with it its secrets) without waiting.
struct DeleteUser
{
    User user;
    bool operator==(const DeleteUser &) const = default;
};

using ManageAccountsEvent = std::variant<RequestAllUsers, HideBackBtn, SetManageAccountState, DeleteUser>;
