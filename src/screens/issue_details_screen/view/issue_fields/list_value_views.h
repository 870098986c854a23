#pragma once

#include <boost/json/value.hpp>

#include <QString>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}

/// What the fields of named items draw (labels and text lists, versions, the sprint, the
/// project, multi-select options) and the issue list behind a tapped value. Chips as the
/// people views have them; a tappable chip sends "openList" with its index.
namespace list_value_views {

std::optional<QVariantMap> labels(const model::InstanceField &field);
/// A list of versions, or one version object of a single-version field.
std::optional<QVariantMap> versions(const model::InstanceField &field);
std::optional<QVariantMap> sprint(const model::InstanceField &field);
/// "text" (the name, tappable) and "icon" (the project's avatar).
std::optional<QVariantMap> project(const model::InstanceField &field);
std::optional<QVariantMap> multiSelect(const model::InstanceField &field);
/// The components by name; none for an empty list.
std::optional<QVariantMap> components(const model::InstanceField &field);

/// A sprint as the views know it: Cloud gives objects, Data Center a text per sprint
/// ("...Sprint@1f[id=3,rapidViewId=1,state=ACTIVE,name=Sprint 3,startDate=...]").
struct SprintName
{
    QString name;
    std::optional<qint64> id;
};
/// The first sprint of the value; none without one.
std::optional<SprintName> firstSprint(const boost::json::value &value);

/// The JQL and title of the issue list behind the value at `index` of a labels, versions,
/// sprint, project or components field: each field by its own clause (its custom field's `cf[id]` where
/// it has no clause of its own), the sprint by its id where known, values quoted.
struct ValueQuery
{
    QString jql;
    QString title;
};
std::optional<ValueQuery> valueQuery(const model::InstanceField &field, const QString &viewName, int index);

} // namespace list_value_views
