/*
 * Ties the names used to open the issue details screen and its companion pages to their QML files
 * in the application's resources. Callers know only the name, so a page can move by changing its
 * address here alone.
 */
#include "screens/issue_details_screen/issue_details_screens.h"

#include "app_util/views/date_actions.h"
#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachments_screen.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_services.h"

#include <QUrl>

void registerIssueDetailsScreens(Navigator &navigator)
{
    // The add-event name comes from DateActions, so the name registered here cannot drift from the
    // one held there.
    const QString &addEventScreen = DateActions::addEventScreenName();
    navigator.registerScreen(issueDetailsScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/IssueDetailsScreen.qml")));
    navigator.registerScreen(addEventScreen, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/AddEventScreen.qml")));
    navigator.registerScreen(remoteLinkScreen, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/RemoteLinkScreen.qml")));
    navigator.registerScreen(htmlPreviewScreen, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/HtmlPreviewScreen.qml")));
    navigator.registerScreen(attachmentsScreen, QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/AttachmentsScreen.qml")));
    // This name and the delete one below are written out here instead of shared as constants, so
    // code that opens these pages must spell them identically.
    navigator.registerScreen(QStringLiteral("updateWorkLogHistoryScreen"),
                             QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/UpdateWorkLogHistoryScreen.qml")));
    navigator.registerScreen(QStringLiteral("deleteWorkLogHistoryScreen"),
                             QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/qml/DeleteWorkLogHistoryScreen.qml")));
    navigator.registerScreen(editJiraFormScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssueDetails/view/jira_form_editor/qml/EditJiraFormScreen.qml")));
}
