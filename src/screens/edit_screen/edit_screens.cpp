/*
 * Registers the edit page's QML under screenName, with empty strings for the two ids, which the
 * adapter's load() treats as absent.
 */
#include "screens/edit_screen/edit_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace edit_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/EditScreen/view/qml/EditScreen.qml")),
                             {{QStringLiteral("issueTypeId"), QString()}, {QStringLiteral("projectId"), QString()}});
}

} // namespace edit_screens
