#pragma once

#include <QString>

#include <variant>

/// The login button or the password field's done action.
struct LoginOnPressed
{
    QString username;
    QString password;
    /// The site URL; empty means the brand's fixed URL.
    QString url;
};

using CredentialsEvent = std::variant<LoginOnPressed>;
