/*
 * Ties the Log Work screen's name to its QML page, without default arguments.
 */
#include "screens/log_work_screen/log_work_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace log_work_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/LogWork/qml/LogWorkScreen.qml")));
}

} // namespace log_work_screens
