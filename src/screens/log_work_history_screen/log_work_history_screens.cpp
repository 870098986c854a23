/*
 * Ties the history's screen name to its QML page, with a default of false for "result", and must
 * run before that name is opened.
 */
#include "screens/log_work_history_screen/log_work_history_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace log_work_history_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/LogWorkHistory/qml/LogWorkHistoryScreen.qml")),
                             {{QStringLiteral("result"), false}});
}

} // namespace log_work_history_screens
