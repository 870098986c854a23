pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// The issue's links under their relation texts, each link a card of the other issue, and the
// way to add links.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data

    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        loading: view.field.loading === true
        actionText: "+"
        onActionTapped: view.actions.tap(view.field.id, "addLink", -1)
    }
    Repeater {
        model: view.look.groups

        ColumnLayout {
            id: group

            required property var modelData

            Layout.fillWidth: true
            spacing: 8

            Label {
                textFormat: Text.PlainText
                objectName: "linkGroup"
                text: group.modelData.title
                font.pixelSize: 14
                font.bold: true
                color: Theme.colors.AccentColor
            }
            Repeater {
                model: group.modelData.cards

                IssueCard {
                    id: linkCard

                    required property var modelData

                    Layout.fillWidth: true
                    card: linkCard.modelData
                    deletable: true
                    onClicked: view.actions.tap(view.field.id, "openLink", linkCard.modelData.link)
                    onStatusTapped: view.actions.tap(view.field.id, "statusOfLink", linkCard.modelData.link)
                    onDeleteTapped: view.actions.tap(view.field.id, "deleteLink", linkCard.modelData.link)
                }
            }
        }
    }
    Item {
        implicitHeight: 8
    }
}
