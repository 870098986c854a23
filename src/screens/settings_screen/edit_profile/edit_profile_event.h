#pragma once

#include <QString>

#include <variant>

/// The display name and e-mail address, with the user's password.
struct RequestEditProfile
{
    QString emailAddress;
    QString displayName;
    QString password;

    bool operator==(const RequestEditProfile &) const = default;
};

struct RequestUpdateSignature
{
    QString signature;

    bool operator==(const RequestUpdateSignature &) const = default;
};

using EditProfileEvent = std::variant<RequestEditProfile, RequestUpdateSignature>;
