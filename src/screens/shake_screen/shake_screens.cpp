/*
 * Registers one QML view under both screen names, so the parameters pushed tell the modes apart,
 * and puts the view's services into a scope through a factory that runs when they are first asked
 * for.
 */
#include "screens/shake_screen/shake_screens.h"

#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"

#include <QUrl>

namespace shake_screens {

void registerScreens(Navigator &navigator)
{
    const QUrl view(QStringLiteral("qrc:/Trelliq/ShakeScreen/qml/ShakeScreen.qml"));
    // Both names declare all three parameters as empty strings, whichever mode uses them.
    for (const QString &name : {shakeFeedback, qrCode})
        navigator.registerScreen(name, view,
                                 {{QStringLiteral("screenshotPath"), QString()},
                                  {QStringLiteral("link"), QString()},
                                  {QStringLiteral("name"), QString()}});
}

void registerServices(GetIt &scope, std::function<ShakeScreenServices()> make)
{
    scope.registerLazySingleton<ShakeScreenServices>(
        [make = std::move(make)] { return std::make_shared<ShakeScreenServices>(make()); });
}

} // namespace shake_screens
