#pragma once

#include <QString>

class Navigator;

/// The saved filters screen ("filters", no arguments) and the edit filter
/// screen ("editFilter", argument "filterId") on the navigator.
namespace filter_screens {

inline const QString screenName = QStringLiteral("filters");
inline const QString editFilterScreenName = QStringLiteral("editFilter");

void registerScreens(Navigator &navigator);

} // namespace filter_screens
