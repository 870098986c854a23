import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One issue as a card: its type icon, summary and key, its priority and status; a tap opens
// it, a tap on the status moves it, and with `deletable` a trash icon removes what ties it here.
Button {
    id: card

    required property var card
    property bool deletable: false

    signal statusTapped()
    signal deleteTapped()

    objectName: "issueCard"
    flat: true
    padding: 10
    background: Rectangle {
        radius: 5
        color: Theme.colors.TextFieldBackground
    }
    contentItem: RowLayout {
        spacing: 10

        ItemImage {
            circle: true
            url: card.card.typeIcon
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                // A long summary ends in an ellipsis where the pane is narrow; the details it
                // opens show it whole.
                readonly property bool mayElide: true

                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.card.summary
                elide: Text.ElideRight
                font.pixelSize: 14
                color: Theme.colors.ScreenTitle
            }
            RowLayout {
                Layout.fillWidth: true

                Label {
                    textFormat: Text.PlainText
                    objectName: "cardKey"
                    text: card.card.key
                    font.pixelSize: 12
                    color: Theme.colors.LightGrayText
                }
                Item {
                    Layout.fillWidth: true
                }
                NetworkImage {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    url: card.card.priorityIcon
                }
                StatusChip {
                    objectName: "cardStatus"
                    Layout.maximumWidth: 140
                    status: card.card.status
                    backgroundKey: card.card.statusBackground
                    foregroundKey: card.card.statusForeground
                    onClicked: card.statusTapped()
                }
                Button {
                    objectName: "cardDelete"
                    visible: card.deletable
                    flat: true
                    padding: 2
                    background: null
                    contentItem: GlyphIcon {
                        name: "trash"
                        color: Theme.colors.GrayText
                        width: 20
                        height: 20
                    }
                    onClicked: card.deleteTapped()
                }
            }
        }
    }
}
