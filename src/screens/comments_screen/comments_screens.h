#pragma once

#include <QString>

class Navigator;

/// The navigator's name of the comments list, shown inside the details' Comments tab or as a
/// page of its own. Its arguments: "issueKey", "projectTypeKey" and "showAppBar".
inline const QString commentsListScreen = QStringLiteral("commentsList");

void registerCommentsScreens(Navigator &navigator);
