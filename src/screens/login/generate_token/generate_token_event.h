#pragma once

#include <QString>

#include <variant>

namespace generate_token {

/// The token screen's login button or its token field's done action.
struct LoginOnPressed
{
    QString url;
    /// The e-mail address (API-token mode) or the user name (personal-access-token mode).
    QString name;
    QString token;
    bool isPersonalAccessToken = false;
    QString customDomainUrl;
};

} // namespace generate_token

/// The link to the page where the user creates a token.
struct GenerateTokenOnPress
{
    QString url;
    QString text;
};

using GenerateTokenEvent = std::variant<generate_token::LoginOnPressed, GenerateTokenOnPress>;
