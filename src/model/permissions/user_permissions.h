#pragma once

#include "model/permissions/permission.h"

#include <QMap>

namespace model {

/// The user's permissions in a project, by permission key ("CREATE_ISSUES", ...).
struct UserPermissions
{
    std::optional<QMap<QString, Permission>> permissions;

    static UserPermissions fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// The permission of the key; none when the answer lacks it.
    std::optional<Permission> permission(const QString &key) const;
};

} // namespace model
