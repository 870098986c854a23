/*
 * Ties screenName to its QML page in the navigator; registerScreens has to run before something
 * navigates by that name.
 */
#include "screens/cloud_issue_list_project_view_mode/cloud_issue_list_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace cloud_issue_list_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(
        screenName,
        QUrl(QStringLiteral("qrc:/Trelliq/CloudIssueListProjectViewMode/qml/CloudIssueListProjectViewModeScreen.qml")));
}

} // namespace cloud_issue_list_screens
