/*
 * Registers the watchers screen's QML page on the navigator under the name constant declared in
 * the header.
 */
#include "screens/issue_watchers_screen/issue_watchers_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace issue_watchers_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/IssueWatchers/qml/WatchersScreen.qml")));
}

} // namespace issue_watchers_screens
