/*
 * Ties the calendar's screen name to its QML document, so that the navigator knows it by that
 * name.
 */
#include "screens/calendar/calendar_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace calendar_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/Calendar/qml/CalendarScreen.qml")));
}

} // namespace calendar_screens
