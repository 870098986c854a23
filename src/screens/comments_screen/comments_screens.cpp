/*
 * Binds the names of the comments list and the canned-response dialog to their QML pages, so that
 * both can be opened through the navigator passed in.
 */
#include "screens/comments_screen/comments_screens.h"

#include "core/navigation/navigator.h"
#include "screens/comments_screen/view/composer_tools_adapter.h"

#include <QUrl>

void registerCommentsScreens(Navigator &navigator)
{
    navigator.registerScreen(commentsListScreen, QUrl(QStringLiteral("qrc:/Trelliq/Comments/view/qml/CommentsList.qml")));
    navigator.registerScreen(ComposerToolsAdapter::cannedScreenName(),
                             QUrl(QStringLiteral("qrc:/Trelliq/Comments/view/qml/SelectCannedDialog.qml")));
}
