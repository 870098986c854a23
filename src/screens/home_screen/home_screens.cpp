/*
 * Registers the shell's two QML views with the navigator and lists the names of the screens the
 * shell opens.
 */
#include "screens/home_screen/home_screens.h"

#include "core/navigation/navigator.h"
#include "screens/home_screen/home_page.h"

#include <QUrl>

// The page contents come from HomePageScreens::all(), so a page added there is listed here too.
QStringList HomeShellScreens::opened()
{
    return QStringList{QStringLiteral("advancedSearch"), QStringLiteral("notifications"),
                       QStringLiteral("settings"), QStringLiteral("tempoTrackers"),
                       QStringLiteral("issueDetails")}
           + HomePageScreens::all();
}

void registerHomeScreens(Navigator &navigator)
{
    navigator.registerScreen(HomeShellScreens::home, QUrl(QStringLiteral("qrc:/Trelliq/HomeScreen/qml/HomeScreen.qml")));
    navigator.registerScreen(HomeShellScreens::homeSheet, QUrl(QStringLiteral("qrc:/Trelliq/HomeScreen/qml/HomeSheet.qml")));
}
