#pragma once

#include <QString>

class Navigator;

/// The reports tab of a project screen.
namespace reports_screens {

/// The tab's body, opened by the project screen with "project", "board" and "isProjectTab".
inline const QString screenName = QStringLiteral("projectReports");
/// A report's page in a sheet: "url" and "title".
inline const QString pageSheetName = QStringLiteral("reportPageSheet");

void registerScreens(Navigator &navigator);

} // namespace reports_screens
