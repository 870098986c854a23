/*
 * Ties the history screen's name to its QML page, so that the navigator can open it by name.
 */
#include "screens/issue_history_screen/issue_history_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace issue_history_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/IssueHistory/qml/HistoryScreen.qml")));
}

} // namespace issue_history_screens
