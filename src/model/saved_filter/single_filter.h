#pragma once

#include "model/saved_filter/owner.h"
#include "model/saved_filter/share_permissions.h"
#include "model/saved_filter/shared_users_subscriptions.h"

#include <tuple>

namespace model {

/// A saved Jira filter; value-equal on `id`. Nested records of the wrong JSON kind stay empty and a
/// share list that is not an array is empty, so a filter list never fails on one odd member.
struct SingleFilter
{
    OptString self;
    /// Read as text ("10000" for the number 10000).
    OptString id;
    OptString name;
    OptString description;
    std::optional<Owner> owner;
    OptString jql;
    OptString viewUrl;
    OptString searchUrl;
    OptBool favourite;
    OptBool editable;
    std::optional<SharedUsersSubscriptions> sharedUsers;
    std::optional<SharedUsersSubscriptions> subscriptions;
    QList<SharePermissions> sharePermissions;

    static SingleFilter fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    auto props() const { return std::tie(id); }
    bool operator==(const SingleFilter &other) const { return props() == other.props(); }
};

std::size_t qHash(const SingleFilter &filter, std::size_t seed = 0);

} // namespace model
