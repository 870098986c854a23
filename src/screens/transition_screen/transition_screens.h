#pragma once

#include <QString>

class Navigator;

/// The transition screen on the navigator; its arguments are "transitionName",
/// "issueId", "issueKey", "statusName", "projectTypeKey", "transitionId" and
/// "isCommentRequired". It closes with {"result": 204} once Jira made the
/// transition, and with nothing when the user goes back.
namespace transition_screens {

inline const QString screenName = QStringLiteral("transitionScreen");

void registerScreens(Navigator &navigator);

} // namespace transition_screens
