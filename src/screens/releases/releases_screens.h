#pragma once

#include <QString>

class Navigator;

/// The releases tab of a project screen and the page of a version's issues.
namespace releases_screens {

/// The tab's body, opened by the project screen with "project", "board" and "isProjectTab".
inline const QString screenName = QStringLiteral("projectReleases");
/// A version's issues as a page: "project" (id, key, name) and "version" (the record as JSON text).
inline const QString issuesScreenName = QStringLiteral("releaseIssues");
inline const QString statusSheetName = QStringLiteral("releasesStatusFilterSheet");
inline const QString actionsSheetName = QStringLiteral("releasesActionsSheet");
inline const QString createSheetName = QStringLiteral("releasesCreateSheet");
inline const QString editSheetName = QStringLiteral("releasesEditSheet");
inline const QString releaseSheetName = QStringLiteral("releasesHotReleaseSheet");

void registerScreens(Navigator &navigator);

} // namespace releases_screens
