#pragma once

#include <QString>

#include <optional>

/// How an account signs its requests; its stored text goes into the account
/// row, and the HTTP layer sends a "Cookie" account's value as a cookie header
/// and every other kind's as an authorization header.
enum class AccountAuthenticationType {
    Cookie,
    NoAuth,
    Token,
    Basic,
    PAT,
};

namespace AccountAuthenticationTypeExtension {
/// "Cookie", "" (NoAuth), "generate_token", "Basic" or "PAT".
QString enumToString(AccountAuthenticationType type);
/// The kind of a stored text; nothing for a text no kind stores.
std::optional<AccountAuthenticationType> fromString(const QString &stored);
} // namespace AccountAuthenticationTypeExtension
