#pragma once

#include <QString>

class Navigator;

/// The edit screen on the navigator; its arguments are "issueKey" and, when
/// known, "issueTypeId" and "projectId". It closes with {"result": "save"}
/// after a save, and with nothing when the person discards the changes.
namespace edit_screens {

inline const QString screenName = QStringLiteral("editScreen");

void registerScreens(Navigator &navigator);

} // namespace edit_screens
