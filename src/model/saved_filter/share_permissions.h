#pragma once

#include "model/jira_user.h"
#include "model/saved_filter/group.h"

#include <tuple>

namespace model {

/// One share of a saved filter (with a user, a group, a project, everyone); value-equal on `id`.
struct SharePermissions
{
    /// Read as text.
    OptString id;
    OptString type;
    std::optional<JiraUser> user;
    std::optional<Group> group;
    OptBool view;
    OptBool edit;

    /// "user" and "group" are read only when they hold objects.
    static SharePermissions fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    auto props() const { return std::tie(id); }
    bool operator==(const SharePermissions &other) const { return props() == other.props(); }
};

std::size_t qHash(const SharePermissions &permissions, std::size_t seed = 0);

} // namespace model
