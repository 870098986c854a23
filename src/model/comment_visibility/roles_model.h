#pragma once

#include "model/comment_visibility/groups.h"
#include "model/comment_visibility/users.h"

namespace model {

/// One project role a comment can be restricted to.
struct RolesModel
{
    OptInt id;
    OptString name;
    OptInt total;
    /// Absent lists count as empty for the views.
    std::optional<QList<Users>> users;
    std::optional<QList<Groups>> groups;

    static RolesModel fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
