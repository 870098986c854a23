#pragma once

#include <QString>

#include <exception>

/// What a failed login-time call tells: the HTTP status of the failed answer
/// (0 when no answer came), the failure's text, and whether the keychain
/// failed or did not answer while the account was stored.
struct LoginFailure
{
    int statusCode = 0;
    QString text;
    bool keychain = false;

    static LoginFailure of(std::exception_ptr error);

    /// The text key and the default text of the keychain's failure.
    static const QString keychainUnavailableKey;
    static const QString keychainUnavailableText;
};
