#pragma once

#include <boost/json/value.hpp>

#include <QString>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}

/// What the issue links field draws: the links grouped by the relation text Jira gives their
/// type for the side the other issue lies on.
namespace link_views {

/// The other issue of a link: the inward one when there is one, else the outward one; null
/// for a link with neither.
const boost::json::value &otherIssue(const boost::json::value &link);

/// "groups": per relation text, in the order the texts first occur, its "title" and its
/// "cards" (issue cards of the other issues, each with "link": the link's index in the value).
/// None for an absent value or an empty list.
std::optional<QVariantMap> links(const model::InstanceField &field);

} // namespace link_views
