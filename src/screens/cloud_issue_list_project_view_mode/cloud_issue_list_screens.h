#pragma once

#include <QString>

class Navigator;

/// The List tab of a Cloud business project, shown by the project screen.
namespace cloud_issue_list_screens {

/// Its navigator name; its arguments are the project's "project" map (id, key, name, projectTypeKey).
inline const QString screenName = QStringLiteral("cloudIssueList");

void registerScreens(Navigator &navigator);

} // namespace cloud_issue_list_screens
