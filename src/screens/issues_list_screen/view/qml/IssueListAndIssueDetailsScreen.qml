import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.AppUtil
import Trelliq.IssueDetails
import Trelliq.IssuesListScreen

// Wide windows: an issue list and, beside it, the details of its selected issue.
// The panes are components that CustomTwoPane's loaders build; Qt 6.4 cannot build
// bound components in another file, so they reach this file's ids through their
// creation context, which qmllint reads as unqualified.
// qmllint disable unqualified
Page {
    id: screen

    property string jql
    property bool isAdvancedSearch: false
    property bool isEmbedded: false
    property string projectId
    // The project's type when the opener has read the project: the list reads it no more.
    property string projectTypeKey
    // The home page's list is the app-wide one, which other screens update.
    property bool isHomePage: false
    // Files shared into the app: the issue tapped in the list takes them.
    property var sharedFiles: []
    // Shown in place of the details while no issue is selected; none: the pane's own placeholder.
    property string placeholder

    objectName: "issueListAndDetails"
    background: Rectangle {
        color: Theme.colors.Background
    }

    IssueListAndDetailsAdapter {
        id: listAndDetails

        appWideList: screen.isHomePage
        sharedFiles: screen.sharedFiles
        placeholder: screen.placeholder
    }

    CustomTwoPane {
        anchors.fill: parent
        paneProportion: 0.4
        startPane: IssueListScreen {
            panes: listAndDetails
            title: screen.title
            jql: screen.jql
            isAdvancedSearch: screen.isAdvancedSearch
            isEmbedded: screen.isEmbedded
            projectId: screen.projectId
            projectTypeKey: screen.projectTypeKey
        }
        endPane: Rectangle {
            objectName: "detailsPanel"
            color: Theme.colors.Background

            // An empty list leaves the panel empty; a list still loading or failed shows the
            // pane's placeholder (no key), a loaded one its selected issue.
            IssueDetailsPane {
                id: detailsPane

                anchors.fill: parent
                visible: listAndDetails.endPane !== "empty" && !listAndDetails.placeholderShown
                sharedFiles: listAndDetails.detailsSharedFiles
                issueKey: listAndDetails.detailsKey
                issue: listAndDetails.selectedIssue
                onDetailsChanged: issue => listAndDetails.detailsChanged(issue)
                onDeleteChosen: issue => listAndDetails.deleteIssue(issue)

                Connections {
                    target: listAndDetails
                    function onSelectedIssueRefreshed(issue) { detailsPane.updateIssue(issue) }
                }
            }
            Text {
                objectName: "detailsPlaceholder"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: listAndDetails.placeholderShown
                text: listAndDetails.placeholder
                color: Theme.colors.LightGrayText
            }
        }
    }
}
