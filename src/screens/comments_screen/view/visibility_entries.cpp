/*
 * Builds the visibility list in a fixed order: the choice for all users, a divider, the roles with
 * users, another divider, the roles with groups. A role that has both appears in both sections.
 */
#include "screens/comments_screen/view/visibility_entries.h"

namespace visibility_entries {

QList<VisibilityEntry> entries(const QList<model::RolesModel> &roles, const QString &allUsers,
                               const QString &projectRoles, const QString &groups)
{
    using Kind = VisibilityEntry::Kind;
    // The shown text is translated, but the value stays "All Users" in any language, because it is
    // compared as such when a comment is sent.
    QList<VisibilityEntry> list{{Kind::Choice, allUsers, QStringLiteral("All Users")}, {Kind::Divider, {}, {}}};
    const auto section = [&](const QString &heading, auto holds) {
        QList<VisibilityEntry> names;
        for (const auto &role : roles) {
            if (holds(role))
                names.append({Kind::Choice, role.name.value_or(QString()), role.name.value_or(QString())});
        }
        // An empty section leaves out its heading too, while the dividers stay: with no roles the
        // list is the choice and two dividers.
        if (!names.isEmpty())
            list << VisibilityEntry{Kind::Heading, heading, {}} << names;
    };
    section(projectRoles, [](const model::RolesModel &role) { return role.users && !role.users->isEmpty(); });
    list.append({Kind::Divider, {}, {}});
    section(groups, [](const model::RolesModel &role) { return role.groups && !role.groups->isEmpty(); });
    return list;
}

} // namespace visibility_entries
