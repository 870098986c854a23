#pragma once

#include "screens/login/common/delivered_state.h"

#include <QString>

#include <variant>

struct CredentialsInitial
{
    bool operator==(const CredentialsInitial &) const = default;
};
struct CredentialsLoading
{
    bool operator==(const CredentialsLoading &) const = default;
};
/// The user name or the password is missing.
struct CredentialsEmpty
{
    QString message;
    bool operator==(const CredentialsEmpty &) const = default;
};
/// The login failed: the HTTP status, 0 when the failure had none; or the
/// keychain failed while the account was stored.
struct CredentialsError
{
    int statusCode = 0;
    bool keychain = false;
    bool operator==(const CredentialsError &) const = default;
};
/// The user is a portal customer of the service desk.
struct CredentialCheckUser
{
    QString url;
    QString userName;
    bool operator==(const CredentialCheckUser &) const = default;
};
/// The account is stored and active.
struct CredentialsSuccess
{
    QString displayName;
    bool operator==(const CredentialsSuccess &) const = default;
};

using CredentialsKind = std::variant<CredentialsInitial, CredentialsLoading, CredentialsEmpty, CredentialsError,
                                     CredentialCheckUser, CredentialsSuccess>;
using CredentialsState = DeliveredState<CredentialsKind>;
