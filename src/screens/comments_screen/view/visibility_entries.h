#pragma once

#include "model/comment_visibility/roles_model.h"

#include <QList>
#include <QString>

/// One line of the visibility list: a heading, a divider or a choice.
struct VisibilityEntry
{
    enum class Kind { Choice, Heading, Divider };
    Kind kind = Kind::Choice;
    /// What the line shows.
    QString text;
    /// A choice's value: "All Users" or a role name.
    QString value;
    bool operator==(const VisibilityEntry &) const = default;
};

namespace visibility_entries {

/// All users first, then the roles that have users under "Project Roles" and those that have
/// groups under "Groups", each heading only when it has roles, in the server's order.
QList<VisibilityEntry> entries(const QList<model::RolesModel> &roles, const QString &allUsers,
                               const QString &projectRoles, const QString &groups);

} // namespace visibility_entries
