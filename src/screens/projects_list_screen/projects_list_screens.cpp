/*
 * Registers the projects page and its filter sheet with the navigator. The sheet uses the
 * adapter's own filterSheetName, the name under which openFilterSheet asks for it, so both sides
 * stay in step.
 */
#include "screens/projects_list_screen/projects_list_screens.h"

#include "core/navigation/navigator.h"
#include "screens/projects_list_screen/view/projects_screen_adapter.h"

#include <QUrl>

namespace projects_list_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/ProjectsListScreen/qml/ProjectsScreen.qml")));
    navigator.registerScreen(ProjectsScreenAdapter::filterSheetName,
                             QUrl(QStringLiteral("qrc:/Trelliq/ProjectsListScreen/qml/FilterProjectsBottomSheets.qml")));
}

} // namespace projects_list_screens
