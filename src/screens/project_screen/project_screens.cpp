/*
 * Ties the project screen's name to its QML file on the navigator and packs a project into the
 * screen's arguments.
 */
#include "screens/project_screen/project_screens.h"

#include "core/navigation/navigator.h"
#include "model/project.h"

#include <QUrl>

namespace project_screens {

QVariantMap argumentsFor(const model::Project &project)
{
    // Absent fields become empty strings, so the map holds all four keys whatever the project
    // lacks.
    return {{QStringLiteral("projectId"), project.id.value_or(QString())},
            {QStringLiteral("projectKey"), project.key.value_or(QString())},
            {QStringLiteral("name"), project.name.value_or(QString())},
            {QStringLiteral("projectTypeKey"), project.projectTypeKey.value_or(QString())}};
}

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/ProjectScreen/qml/ProjectScreen.qml")));
}

} // namespace project_screens
