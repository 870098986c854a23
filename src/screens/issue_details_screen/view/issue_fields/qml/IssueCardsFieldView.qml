pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelliq.IssueDetails

// Issues of the hierarchy, one card each: a tap opens the issue, a tap on its status moves it.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data

    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
    }
    Repeater {
        model: view.look.cards

        IssueCard {
            id: issueCard

            required property var modelData
            required property int index

            Layout.fillWidth: true
            card: issueCard.modelData
            onClicked: view.actions.tap(view.field.id, view.look.open, issueCard.index)
            onStatusTapped: view.actions.tap(view.field.id, view.look.move, issueCard.index)
        }
    }
    Item {
        implicitHeight: 8
    }
}
