#pragma once

#include "model/jira_user.h"

namespace model {

/// A saved filter. Its shares and subscriptions stay JSON.
struct SingleFilter
{
    OptString self;
    /// Read as text.
    OptString id;
    OptString name;
    OptString description;
    std::optional<JiraUser> owner;
    OptString jql;
    OptString viewUrl;
    OptString searchUrl;
    OptBool favourite;
    OptBool editable;
    boost::json::value sharedUsers;
    boost::json::value subscriptions;
    boost::json::value sharePermissions;

    static SingleFilter fromJson(const boost::json::value &json);
};

} // namespace model
