#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/header_map.h"

#include <QString>

/// The authentication header of an account and the Basic
/// credential text built at login.
class AuthHeaders
{
public:
    /// One entry, "cookie" for a "Cookie" account (exact text) and
    /// "authorization" otherwise, with the stored value unchanged; empty when
    /// nobody is signed in.
    static HeaderMap createAuthHeader(const std::optional<ApiAccount> &account);
    /// "Basic " followed by the Base64 form of the credentials' UTF-8 bytes.
    static QString buildBasicWithEncodedString(const QString &credentials);
    /// Standard Base64 (with padding, no line breaks) of the UTF-8 bytes.
    static QString encodeStringBase64(const QString &text);
};
