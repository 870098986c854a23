#pragma once

#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include <boost/json/value.hpp>

#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}

/// What the people fields draw: one user, several users, groups, watchers and votes. None
/// where the field takes no room. A chip is "label", "avatar" (empty for none), "person"
/// (drawn with an avatar) and "tap" (the action a tap sends, empty for none).
namespace people_views {

/// "displayName", "email", "avatar", "tap" ("assign", "reporter" or empty), "arrow", and the
/// title row's "action" ("assignToMe" or empty) with its "actionText".
std::optional<QVariantMap> user(const model::InstanceField &field, const FieldViewer &viewer, const FieldViewText &text);
/// "chips".
std::optional<QVariantMap> users(const model::InstanceField &field);
std::optional<QVariantMap> groups(const model::InstanceField &field);
/// "chips", "emptyText" and the "addWatchers" action, which the spinner replaces while loading.
QVariantMap watchers(const model::InstanceField &field, bool loading, const FieldViewText &text);
/// "chips", "emptyText" and the "vote" action worded by whether the user has voted.
QVariantMap votes(const model::InstanceField &field, const FieldViewText &text);

/// Whether "Assign to me" is offered over this assignee value: nobody, or someone other than
/// the viewer (by account id on Cloud, by user name on Data Center).
bool offersAssignToMe(const boost::json::value &assignee, const FieldViewer &viewer);

} // namespace people_views
