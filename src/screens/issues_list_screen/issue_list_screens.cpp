/*
 * Ties the list's screen names to their QML sources and picks the name that suits the window. Both
 * names listScreenFor can return are registered in registerScreens, and the two must stay in step.
 */
#include "screens/issues_list_screen/issue_list_screens.h"

#include "core/navigation/navigator.h"
#include "screens/issues_list_screen/issue_card_actions.h"

namespace issue_list_screens {

QUrl screenSource()
{
    return QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListScreen.qml"));
}

QString listScreenFor(const Navigator &navigator)
{
    return navigator.isDesktopOrTablet() ? listAndDetailsScreenName : screenName;
}

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, screenSource());
    navigator.registerScreen(listAndDetailsScreenName,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListAndIssueDetailsScreen.qml")));
    // The picker's name is declared with the issue actions, but its QML belongs to this module.
    navigator.registerScreen(issue_action_screens::assigneePicker,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/bottom_sheets/qml/AssigneeBottomSheet.qml")));
}

} // namespace issue_list_screens
