#pragma once

#include <QString>

class Navigator;

/// The navigator's name of the details screen. Its arguments: "issueKey" (text), or "issue"
/// (the shared issue record the opener holds, which the screen changes in place); it closes
/// with the loaded issue record.
inline const QString issueDetailsScreen = QStringLiteral("issueDetails");

/// The remote-link form; its arguments are "issueKey" and "projectTypeKey".
inline const QString remoteLinkScreen = QStringLiteral("remoteLinkScreen");

void registerIssueDetailsScreens(Navigator &navigator);
