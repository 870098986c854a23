pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// An answer's options: write it into the description or add it as a comment.
// A row runs its action and leaves the sheet open; an added comment closes it.
Popup {
    id: sheet

    property var rows: []

    signal chosen(string action, bool flag)

    parent: Overlay.overlay
    objectName: "chatOptionSheet"
    modal: true
    // Open, it takes the keys: the system back closes it, not the chat under it.
    focus: true
    dim: true
    width: Math.min(parent ? parent.width : 360, 640)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    height: Math.max(column.implicitHeight + 32, (parent ? parent.height : 600) * 0.33)
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // Qt closes a popup on the system back on Android alone.
    Shortcut {
        sequence: "Back"
        enabled: sheet.opened
        onActivated: sheet.close()
    }
    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 600; duration: 300 } }
    background: Rectangle {
        color: Theme.colors.Background
        radius: 20
    }

    Column {
        id: column

        width: parent.width
        spacing: 4
        Repeater {
            model: sheet.rows
            ItemDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: "chatOption_" + modelData.key
                width: column.width
                contentItem: Row {
                    spacing: 12
                    GlyphIcon {
                        name: row.modelData.action === "comment" ? "send" : "pencil"
                        color: Theme.colors.AccentColor
                    }
                    // Wraps within the row: a long label on a phone is not cut off.
                    Label {
                        textFormat: Text.PlainText
                        objectName: "chatOptionLabel"
                        width: row.availableWidth - 24 - 12
                        wrapMode: Text.Wrap
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        color: Theme.colors.LightGrayText
                        font.pixelSize: Math.min(Screen.width, Screen.height) > 600 ? 18 : 15
                    }
                }
                onClicked: sheet.chosen(row.modelData.action, row.modelData.flag)
            }
        }
    }
}
