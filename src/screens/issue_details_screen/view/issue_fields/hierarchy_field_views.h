#pragma once

#include <boost/json/value.hpp>

#include <QString>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}
struct TransitionTarget;

/// What the parent, sub-tasks and status fields draw, and the issues their status chips move.
namespace hierarchy_views {

/// An issue card: "summary", "key", "typeIcon", "priorityIcon", "status", "statusBackground"
/// and "statusForeground" (colour keys of the status category, -1 without one).
QVariantMap issueCard(const boost::json::value &issue);
/// "cards", with the actions a card's tap ("open") and its status chip ("move") send.
/// The parent's one card; none without a value.
std::optional<QVariantMap> parent(const model::InstanceField &field);
/// One card per sub-task; none without any.
std::optional<QVariantMap> subtasks(const model::InstanceField &field);
/// "status" with its colour keys; none without a value.
std::optional<QVariantMap> status(const model::InstanceField &field);

/// The issue a transition moves: its id when numeric (else none), its key and the project type
/// key given (the open issue's for a sub-task, the issue's own for the parent).
TransitionTarget transitionTarget(const boost::json::value &issue, const QString &projectTypeKey);
/// The project type key an issue object names.
QString projectTypeKeyOf(const boost::json::value &issue);

} // namespace hierarchy_views
