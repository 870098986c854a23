pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The files of one form question in a row of tiles: the picture read from the site, the name
// in up to three lines and, where files can be removed, a close mark.
ListView {
    id: strip

    property var files: []
    property bool removable: false

    signal removeTapped(string fileId)

    objectName: "formFileStrip"
    implicitHeight: 160
    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    model: strip.files

    delegate: Rectangle {
        id: tile

        required property var modelData

        objectName: "formFile"
        width: 120
        height: 150
        radius: 10
        clip: true
        color: Theme.colors.TextFieldBackground

        NetworkImageItem {
            id: picture

            width: 120
            height: 100
            url: tile.modelData.url
        }
        Label {
            textFormat: Text.PlainText
            anchors.top: picture.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 4
            text: tile.modelData.name
            maximumLineCount: 3
            wrapMode: Text.WrapAnywhere
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Theme.colors.PrimaryText
        }
        RoundButton {
            objectName: "formFileRemove"
            visible: strip.removable
            anchors.top: parent.top
            anchors.right: parent.right
            width: 28
            height: 28
            // The cross takes the whole small button, on a fill of its own (the
            // style's raised one needs a GPU).
            padding: 0
            text: "\u2715"
            background: Rectangle {
                radius: width / 2
                color: "white"
                border.color: Qt.rgba(0, 0, 0, 0.3)
            }
            contentItem: Label {
                textFormat: Text.PlainText
                text: "\u2715"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "black"
            }
            onClicked: strip.removeTapped(tile.modelData.id)
        }
    }
}
