#pragma once

#include "screens/login/common/delivered_state.h"

#include <QString>

#include <variant>

struct GenerateTokenInitial
{
    bool operator==(const GenerateTokenInitial &) const = default;
};
struct GenerateTokenLoading
{
    bool operator==(const GenerateTokenLoading &) const = default;
};
/// The input failed the local check.
struct GenerateTokenInvalidData
{
    QString message;
    bool operator==(const GenerateTokenInvalidData &) const = default;
};
/// The server refused the token, or the login failed; `keychain` when the
/// keychain failed while the account was stored.
struct GenerateTokenError
{
    bool keychain = false;
    bool operator==(const GenerateTokenError &) const = default;
};
struct GenerateTokenSuccess
{
    QString displayName;
    bool operator==(const GenerateTokenSuccess &) const = default;
};
/// Open the page where the user creates a token.
struct GenerateTokenGoToWebView
{
    QString url;
    QString text;
    bool operator==(const GenerateTokenGoToWebView &) const = default;
};

using GenerateTokenKind = std::variant<GenerateTokenInitial, GenerateTokenLoading, GenerateTokenInvalidData,
                                       GenerateTokenError, GenerateTokenSuccess, GenerateTokenGoToWebView>;
using GenerateTokenState = DeliveredState<GenerateTokenKind>;
