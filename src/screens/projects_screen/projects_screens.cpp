/*
 * Registers the projects page's QML file with the navigator under screenName, the name it is shown
 * by.
 */
#include "screens/projects_screen/projects_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace projects_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/ProjectsScreen/qml/ProjectsScreen.qml")));
}

} // namespace projects_screens
