#pragma once

#include <QString>

class Navigator;

/// The navigator's name of the details screen. Its arguments: "issueKey" (text), or "issue"
/// (the shared issue record the opener holds, which the screen changes in place); it closes
/// with the loaded issue record.
inline const QString issueDetailsScreen = QStringLiteral("issueDetails");

void registerIssueDetailsScreens(Navigator &navigator);
