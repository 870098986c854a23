/*
 * Turns a project record into the argument map that opens the project screen, reads a tab body's
 * "project" argument back into a record, and registers the screen's QML page with the navigator.
 * Absent fields travel as empty strings.
 */
#include "screens/project_mode_view_screen/project_screens.h"

#include "core/navigation/navigator.h"
#include "model/project.h"
#include "screens/project_mode_view_screen/tabs/project_tabs.h"

#include <QUrl>

namespace project_screens {

QVariantMap argumentsFor(const model::Project &project)
{
    return {{QStringLiteral("projectId"), project.id.value_or(QString())},
            {QStringLiteral("projectKey"), project.key.value_or(QString())},
            {QStringLiteral("name"), project.name.value_or(QString())},
            {QStringLiteral("projectTypeKey"), project.projectTypeKey.value_or(QString())}};
}

QStringList tabBodyScreens()
{
    namespace s = project_tabs::screens;
    return {s::board, s::backlog, s::list, s::calendar, s::reports, s::components, s::releases};
}

// The reverse of projectArguments in project_tabs.cpp, which writes an absent field as an empty
// string: a missing key and an empty text both come back as nullopt here.
model::Project tabProject(const QVariantMap &argument)
{
    const auto given = [&argument](const char *key) -> std::optional<QString> {
        const QString text = argument.value(QString::fromLatin1(key)).toString();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    model::Project project;
    project.id = given("id");
    project.key = given("key");
    project.name = given("name");
    project.projectTypeKey = given("projectTypeKey");
    return project;
}

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName,
                             QUrl(QStringLiteral("qrc:/Trelliq/ProjectModeViewScreen/qml/ProjectScreen.qml")));
}

} // namespace project_screens
