import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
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

        Button {
            id: card

            required property var modelData
            required property int index

            objectName: "issueCard"
            Layout.fillWidth: true
            flat: true
            padding: 10
            background: Rectangle {
                radius: 5
                color: Theme.colors.TextFieldBackground
            }
            contentItem: RowLayout {
                spacing: 10

                NetworkImage {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                    url: card.modelData.typeIcon
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        Layout.fillWidth: true
                        text: card.modelData.summary
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        color: Theme.colors.GrayText
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        Label {
                            objectName: "cardKey"
                            text: card.modelData.key
                            font.pixelSize: 12
                            color: Theme.colors.LightGrayText
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        NetworkImage {
                            Layout.preferredWidth: 26
                            Layout.preferredHeight: 26
                            url: card.modelData.priorityIcon
                        }
                        StatusChip {
                            objectName: "cardStatus"
                            status: card.modelData.status
                            backgroundKey: card.modelData.statusBackground
                            foregroundKey: card.modelData.statusForeground
                            onClicked: view.actions.tap(view.field.id, view.look.move, card.index)
                        }
                    }
                }
            }
            onClicked: view.actions.tap(view.field.id, view.look.open, card.index)
        }
    }
    Item {
        implicitHeight: 8
    }
}
