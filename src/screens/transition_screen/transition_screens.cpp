/*
 * Registers the transition page with the navigator under screenName, with values for four of its
 * arguments; issueKey, transitionId and transitionName get none here.
 */
#include "screens/transition_screen/transition_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace transition_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/TransitionScreen/view/qml/TransitionScreen.qml")),
                             {{QStringLiteral("isCommentRequired"), false},
                              {QStringLiteral("statusName"), QString()},
                              {QStringLiteral("projectTypeKey"), QString()},
                              {QStringLiteral("issueId"), QString()}});
}

} // namespace transition_screens
