#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Navigator;
namespace model {
struct Project;
}

/// The project screen on the navigator; its arguments are "projectId",
/// "projectKey", "name" and "projectTypeKey".
namespace project_screens {

inline const QString screenName = QStringLiteral("project");

/// The arguments that open the screen on a project.
QVariantMap argumentsFor(const model::Project &project);

/// The screens of other features the tabs show, by name; each takes "board",
/// "project" and "isProjectTab".
QStringList tabBodyScreens();

/// The project a tab's body is given as its "project" argument ("id", "key",
/// "name" and "projectTypeKey"); an empty text counts as none.
model::Project tabProject(const QVariantMap &argument);

void registerScreens(Navigator &navigator);

} // namespace project_screens
