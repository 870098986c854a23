pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The details beside a list on wide screens: a raised surface with the screen of the chosen
// issue, each with a component of its own; the placeholder while no issue with a key is chosen.
Rectangle {
    id: pane

    property string issueKey
    property var issue

    objectName: "issueDetailsPane"
    color: Theme.colors.Background
    border.color: Theme.colors.Shadow

    Loader {
        id: content

        function show() {
            if (pane.issueKey.length > 0)
                setSource(Qt.resolvedUrl("IssueDetailsScreen.qml"), { issueKey: pane.issueKey, issue: pane.issue })
            else
                setSource(Qt.resolvedUrl("DetailsLoading.qml"))
        }

        anchors.fill: parent
        anchors.margins: 1
        Component.onCompleted: show()
    }

    // A new key builds a new screen, which loads its issue.
    onIssueKeyChanged: content.show()
}
