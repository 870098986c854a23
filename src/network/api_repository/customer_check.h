#pragma once

#include <QString>

#include <boost/json/value.hpp>

#include <optional>

/// Avatar URLs of a portal user by size.
struct CustomerAvatars
{
    std::optional<QString> xsmall, small, medium, large, xlarge;
    bool operator==(const CustomerAvatars &) const = default;
};

struct CustomerTimezone
{
    std::optional<QString> id, regionKey, city, gmtOffset;
    bool operator==(const CustomerTimezone &) const = default;
};

struct CustomerLanguage
{
    std::optional<QString> key, displayName;
    bool operator==(const CustomerLanguage &) const = default;
};

/// The portal user of Jira Service Management's customer model (not the account record).
struct CustomerUser
{
    std::optional<QString> key, userName;
    std::optional<CustomerAvatars> avatars;
    std::optional<QString> displayName, email;
    std::optional<CustomerTimezone> timezone;
    std::optional<QString> calendarResource;
    std::optional<CustomerLanguage> language;
    std::optional<bool> canChangePassword, canUpdateUser;
    std::optional<qint64> allOpenRequestsCount, pendingApprovalsCount, approvalsCount;
    std::optional<QString> notificationType;
    std::optional<bool> canAdministerJIRA, agentForPortal;

    static CustomerUser fromJson(const boost::json::value &json);
    boost::json::value toJson() const;
    bool operator==(const CustomerUser &) const = default;
};

/// The answer of the customer check: the portal's request token and user.
struct CustomerCheck
{
    std::optional<QString> xsrfToken;
    std::optional<CustomerUser> user;

    /// Reads the keys that are present with the right type; others stay absent.
    static CustomerCheck fromJson(const boost::json::value &json);
    /// Every key, missing values as null.
    boost::json::value toJson() const;
    bool operator==(const CustomerCheck &) const = default;
};
