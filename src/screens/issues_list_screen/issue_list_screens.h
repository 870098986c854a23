#pragma once

#include <QUrl>

class Navigator;

/// The issue list screen on the navigator.
namespace issue_list_screens {

/// The screen's name; its arguments are the screen's inputs ("jql", "title",
/// "isAdvancedSearch", "isEmbedded", "projectId", "appWideList").
inline const QString screenName = QStringLiteral("issueList");
/// The list beside the details of its selected issue; the same arguments but "appWideList".
inline const QString listAndDetailsScreenName = QStringLiteral("issueListAndDetails");
QUrl screenSource();
/// The screen that opens a list of its own: the two panes on a tablet or desktop window.
QString listScreenFor(const Navigator &navigator);

void registerScreens(Navigator &navigator);

} // namespace issue_list_screens
