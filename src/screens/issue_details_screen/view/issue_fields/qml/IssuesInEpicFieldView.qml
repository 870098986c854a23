pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelliq.Localization
import Trelliq.IssueDetails

// The epic's child issues once found: five cards and "View all" for the rest.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data
    property bool showAll: false
    readonly property int shown: 5

    spacing: 8
    visible: childIssues.kind === "loaded"

    EpicFieldLoader {
        id: childIssues

        jql: view.look.jql
    }
    Connections {
        target: view.actions
        function onEpicChildMoved(issueId: string, status: var) {
            childIssues.showMoved(issueId, status);
        }
    }

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        actionText: childIssues.cards.length > view.shown && !view.showAll ? Texts.text("viewAll", "View all") : ""
        onActionTapped: view.showAll = true
    }
    Repeater {
        model: childIssues.cards

        IssueCard {
            id: childCard

            required property var modelData
            required property int index

            visible: view.showAll || childCard.index < view.shown

            Layout.fillWidth: true
            card: childCard.modelData
            onClicked: view.actions.openIssue(childCard.modelData.key)
            onStatusTapped: view.actions.moveEpicChild(view.field.id, childCard.modelData.id, childCard.modelData.key)
        }
    }
    Item {
        implicitHeight: 8
    }
}
