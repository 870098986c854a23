#pragma once

#include <QUrl>

class Navigator;

/// The issue list screen on the navigator.
namespace issue_list_screens {

/// The screen's name; its arguments are the screen's inputs ("jql", "title",
/// "isAdvancedSearch", "isEmbedded", "projectId", "appWideList").
inline const QString screenName = QStringLiteral("issueList");
QUrl screenSource();

void registerScreens(Navigator &navigator);

} // namespace issue_list_screens
