#pragma once

#include "screens/shake_screen/shake_screen_services.h"

class GetIt;
class Navigator;

namespace shake_screens {

/// The screen in feedback mode ("screenshotPath") and in QR mode ("link", "name").
inline const QString shakeFeedback = QStringLiteral("shakeFeedback");
inline const QString qrCode = QStringLiteral("qrCode");

void registerScreens(Navigator &navigator);

/// Puts the screen's services into the scope its controller reads, made on first use.
void registerServices(GetIt &scope, std::function<ShakeScreenServices()> make);

} // namespace shake_screens
