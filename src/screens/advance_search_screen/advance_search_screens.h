#pragma once

#include <QString>

class Navigator;

/// The advanced search screen on the navigator: "advancedSearch", with the
/// optional argument "attachments" (the shared files' paths) when the share
/// screen pushes it.
namespace advance_search_screens {

inline const QString screenName = QStringLiteral("advancedSearch");

void registerScreens(Navigator &navigator);

} // namespace advance_search_screens
