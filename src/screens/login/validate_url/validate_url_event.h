#pragma once

#include "local_data/records/client_certificate.h"

#include <QString>

#include <optional>
#include <variant>

/// The login button: the password path.
struct BasicLoginButtonPressed
{
    QString url;
    std::optional<ClientCertificate> certificate;
};

/// The single-sign-on button.
struct SsoLoginButtonPressed
{
    QString url;
    std::optional<ClientCertificate> certificate;
};

/// A brand's fixed site address that may not be edited.
struct ValidateGivenUrl
{
    QString url;
    std::optional<ClientCertificate> certificate;
};

using ValidateUrlEvent = std::variant<BasicLoginButtonPressed, SsoLoginButtonPressed, ValidateGivenUrl>;
