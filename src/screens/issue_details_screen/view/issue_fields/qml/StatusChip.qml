import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A status on its category's fill; with `editable` the pencil and the arrow mark it as the
// way into the issue's transitions.
Button {
    id: chip

    property string status
    property string backgroundKey
    property string foregroundKey
    property bool editable: false

    padding: 8
    background: Rectangle {
        radius: 4
        color: Theme.colors[chip.backgroundKey]
    }
    contentItem: Row {
        spacing: 6

        GlyphIcon {
            visible: chip.editable
            name: "pencil"
            color: Theme.colors[chip.foregroundKey]
            width: 20
            height: 20
        }
        Label {
            textFormat: Text.PlainText
            objectName: "statusName"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.status
            font.pixelSize: 14
            font.bold: true
            color: Theme.colors[chip.foregroundKey]
        }
        Label {
            textFormat: Text.PlainText
            visible: chip.editable
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BE"
            color: Theme.colors[chip.foregroundKey]
        }
    }
}
