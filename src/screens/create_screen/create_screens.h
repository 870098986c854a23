#pragma once

#include <QString>

class Navigator;

namespace create_screens {

/// The create screen as the issue actions open it.
inline const QString createScreen = QStringLiteral("createScreen");
/// The same screen as the home shell's create page and dialog.
inline const QString createHome = QStringLiteral("createHome");

void registerScreens(Navigator &navigator);

} // namespace create_screens
