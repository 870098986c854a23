/*
 * Ties the two reports screen names to their QML files, so that the navigator can open them by
 * name.
 */
#include "screens/reports/reports_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace reports_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/Reports/qml/ReportsScreen.qml")));
    navigator.registerScreen(pageSheetName, QUrl(QStringLiteral("qrc:/Trelliq/Reports/qml/ReportPageSheet.qml")));
}

} // namespace reports_screens
