#pragma once

#include "model/component.h"

#include <QList>
#include <QString>

/// The components tab's rules.
namespace component_rules {

/// The components whose lower-cased name or description holds the search text
/// (already trimmed and lower-cased); all of them for an empty text.
QList<model::Component> searched(const QList<model::Component> &components, const QString &search);

/// The JQL of a component's issues: key and name each a quoted literal.
QString issuesJql(const QString &projectKey, const QString &componentName);

/// The lead's "48x48" avatar, or empty for none.
QString leadAvatar(const model::Component &component);

} // namespace component_rules
