/*
 * Tells the navigator which QML file of the components resource folder opens under each of the
 * tab's screen and sheet names, so that later calls can open them by name alone.
 */
#include "screens/components/components_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace components_screens {

void registerScreens(Navigator &navigator)
{
    const auto qml = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/Trelliq/Components/qml/") + QLatin1String(file));
    };
    navigator.registerScreen(screenName, qml("ComponentsScreen.qml"));
    navigator.registerScreen(issuesScreenName, qml("ComponentIssuesScreen.qml"));
    navigator.registerScreen(actionsSheetName, qml("ComponentActionsSheet.qml"));
    navigator.registerScreen(editorSheetName, qml("ComponentEditorBottomSheet.qml"));
}

} // namespace components_screens
