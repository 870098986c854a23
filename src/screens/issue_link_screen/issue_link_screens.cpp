/*
 * Binds the link-issue screen and its link-types sheet to their QML pages on the navigator. Both
 * names come from constants on the adapter, so other code can refer to them without repeating the
 * text.
 */
#include "screens/issue_link_screen/issue_link_screens.h"

#include "core/navigation/navigator.h"
#include "screens/issue_link_screen/issue_link_screen_adapter.h"

#include <QUrl>

namespace issue_link_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(IssueLinkScreenAdapter::screenName,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssueLink/qml/IssueLinkScreen.qml")));
    navigator.registerScreen(IssueLinkScreenAdapter::typesSheetName,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssueLink/qml/IssueLinkTypesSheet.qml")));
}

} // namespace issue_link_screens
