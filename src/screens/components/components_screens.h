#pragma once

#include <QString>

class Navigator;

/// The components tab of a project screen and the page of a component's issues.
namespace components_screens {

/// The tab's body, opened by the project screen with "project", "board" and "isProjectTab".
inline const QString screenName = QStringLiteral("projectComponents");
/// A component's issues as a page: "componentName" and "projectKey".
inline const QString issuesScreenName = QStringLiteral("componentIssues");
inline const QString actionsSheetName = QStringLiteral("componentActionsSheet");
inline const QString editorSheetName = QStringLiteral("componentEditorSheet");

void registerScreens(Navigator &navigator);

} // namespace components_screens
