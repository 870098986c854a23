pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The details beside a list on wide screens: a raised surface with the screen of the chosen
// issue, each with a component of its own; the placeholder while no issue with a key is chosen.
Rectangle {
    id: pane

    property string issueKey
    property var issue
    // Files shared into the app that the next screen built takes.
    property var sharedFiles: []

    // The shown screen's changed issue, for the list beside it.
    signal detailsChanged(var issue)
    // The shown screen's Delete was chosen and confirmed.
    signal deleteChosen(var issue)

    // An issue the list changed, for the shown screen.
    function updateIssue(changed: var) {
        const screen = content.item as IssueDetailsScreen;
        if (screen)
            screen.adapter.updateIssue(changed);
    }

    objectName: "issueDetailsPane"
    color: Theme.colors.Background
    border.color: Theme.colors.Shadow

    Loader {
        id: content

        function show() {
            if (pane.issueKey.length > 0)
                setSource(Qt.resolvedUrl("IssueDetailsScreen.qml"), { issueKey: pane.issueKey, issue: pane.issue, embedded: true,
                                                                         sharedFiles: pane.sharedFiles })
            else
                setSource(Qt.resolvedUrl("DetailsLoading.qml"))
        }

        anchors.fill: parent
        anchors.margins: 1
        Component.onCompleted: show()
    }

    Connections {
        target: (content.item as IssueDetailsScreen)?.adapter ?? null
        function onIssueChanged(issue) { pane.detailsChanged(issue) }
        function onDeleteChosen(issue) { pane.deleteChosen(issue) }
    }

    // A new key builds a new screen, which loads its issue.
    onIssueKeyChanged: content.show()
}
