/*
 * Ties the names of the backlog screen, the sprint sheets and the sprint forms to their QML files,
 * so that the navigator can find each by name.
 */
#include "screens/board_screen/backlog_boards/backlog_screens.h"

#include "core/navigation/navigator.h"
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"

#include <QUrl>

namespace backlog_screens {

void registerScreens(Navigator &navigator)
{
    // The folder and file are joined straight onto this, so it has to keep its closing slash. The
    // sprint picker's path, for one, ends in BoardScreen/bottom_sheets/qml/SprintsBottomSheet.qml.
    const QString prefix = QStringLiteral("qrc:/Trelliq/BoardScreen/");
    navigator.registerScreen(screenName, QUrl(prefix + QStringLiteral("backlog_boards/qml/BacklogViewScreen.qml")));
    navigator.registerScreen(sprint_sheets::actionsSheet,
                             QUrl(prefix + QStringLiteral("bottom_sheets/qml/SprintActionsSheet.qml")));
    navigator.registerScreen(sprint_sheets::sprintPicker,
                             QUrl(prefix + QStringLiteral("bottom_sheets/qml/SprintsBottomSheet.qml")));
    navigator.registerScreen(sprint_sheets::createSprintForm,
                             QUrl(prefix + QStringLiteral("backlog_boards/qml/CreateSprintScreen.qml")));
    navigator.registerScreen(sprint_sheets::editSprintForm,
                             QUrl(prefix + QStringLiteral("backlog_boards/qml/EditSprintScreen.qml")));
}

} // namespace backlog_screens
