#include "screens/issues_list_screen/issue_list_screens.h"

#include "core/navigation/navigator.h"

namespace issue_list_screens {

QUrl screenSource()
{
    return QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListScreen.qml"));
}

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, screenSource());
}

} // namespace issue_list_screens
