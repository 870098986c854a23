#include "screens/issue_details_screen/issue_details_screens.h"

#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachments_screen.h"

#include <QUrl>

QStringList issueDetailsAwaitedScreens()
{
    return {customerRequestSheet};
}

void registerIssueDetailsScreens(Navigator &navigator)
{
    navigator.registerScreen(issueDetailsScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/IssueDetailsScreen.qml")));
    navigator.registerScreen(remoteLinkScreen, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/RemoteLinkScreen.qml")));
    navigator.registerScreen(attachmentsScreen, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/AttachmentsScreen.qml")));
}
