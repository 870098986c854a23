#include "screens/comments_screen/comments_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

void registerCommentsScreens(Navigator &navigator)
{
    navigator.registerScreen(commentsListScreen, QUrl(QStringLiteral("qrc:/Trelliq/Comments/view/qml/CommentsList.qml")));
}
