#pragma once

#include "model/jira_user.h"

namespace model {

/// One page of the users a filter is shared with or subscribed by.
struct SharedUsersSubscriptions
{
    /// Any number, by its whole part.
    OptInt size;
    OptInt maxResults;
    OptInt startIndex;
    OptInt endIndex;
    /// Only the object elements of an array; anything else gives no users.
    QList<JiraUser> items;

    static SharedUsersSubscriptions fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
