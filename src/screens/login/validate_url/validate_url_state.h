#pragma once

#include "screens/login/common/delivered_state.h"

#include <QString>

#include <variant>

struct ValidateUrlInitial
{
    bool operator==(const ValidateUrlInitial &) const = default;
};
/// The password path or the brand check runs.
struct ValidateUrlBasicLoading
{
    bool operator==(const ValidateUrlBasicLoading &) const = default;
};
struct ValidateUrlSSOLoading
{
    bool operator==(const ValidateUrlSSOLoading &) const = default;
};
/// The URL text was empty.
struct ValidateUrlEmpty
{
    bool operator==(const ValidateUrlEmpty &) const = default;
};
/// "loginThroughSSO", "sslCertError", the not-correct text, or empty.
struct ValidateUrlError
{
    QString error;
    bool operator==(const ValidateUrlError &) const = default;
};
struct ValidateUrlGoToWebView
{
    QString url;
    bool operator==(const ValidateUrlGoToWebView &) const = default;
};
struct ValidateUrlGoToCredentials
{
    QString url;
    bool operator==(const ValidateUrlGoToCredentials &) const = default;
};
struct ValidateUrlGoToGenerateToken
{
    QString url;
    QString customDomainUrl;
    bool operator==(const ValidateUrlGoToGenerateToken &) const = default;
};
/// The brand's fixed address answered.
struct ValidateBrandUrl
{
    QString url;
    bool isCloud = false;
    bool operator==(const ValidateBrandUrl &) const = default;
};

using ValidateUrlKind = std::variant<ValidateUrlInitial, ValidateUrlBasicLoading, ValidateUrlSSOLoading, ValidateUrlEmpty,
                                     ValidateUrlError, ValidateUrlGoToWebView, ValidateUrlGoToCredentials,
                                     ValidateUrlGoToGenerateToken, ValidateBrandUrl>;
using ValidateUrlState = DeliveredState<ValidateUrlKind>;
