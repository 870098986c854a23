#pragma once

#include "app/account_authentication_type.h"
#include "app/flavor_config.h"
#include "local_data/records/user.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>

/// Reads the stored login state and the active account again; the first one
/// of the process carries the flavour to apply again.
struct ReadUser
{
    std::optional<FlavorConfig> config;
};

/// A finished login: stores the account, makes it the active one and reads
/// the login state again.
struct AddUserToDatabase
{
    QString baseUrl;
    QString username;
    /// The stored authentication value (AppBloc::buildHeaderBasedOnEnum).
    QString authentication;
    AccountAuthenticationType authenticationType = AccountAuthenticationType::NoAuth;
    QString emailAddress;
    QString accountId;
    QString displayName;
    QString avatarURL;
    QString timeZone;
    QString key;
    bool isCloud = false;
    QString cloudCustomDomainUrl;
    /// Runs with the stored record when storing succeeded.
    std::function<void(const User &)> onUserAdded;
};

using AppEvent = std::variant<ReadUser, AddUserToDatabase>;
