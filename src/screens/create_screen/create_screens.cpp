/*
 * Registers one QML page with the navigator under both create-screen names.
 */
#include "screens/create_screen/create_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace create_screens {

void registerScreens(Navigator &navigator)
{
    // Held once so both names keep opening the same page.
    const QUrl screen(QStringLiteral("qrc:/Trelliq/CreateScreen/widgets/qml/CreateScreenHome.qml"));
    navigator.registerScreen(createScreen, screen);
    navigator.registerScreen(createHome, screen);
}

} // namespace create_screens
