import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A card's type mark: the issue type's icon, or a small accent square with a double arrow.
Item {
    id: mark

    required property string iconUrl
    required property color markColor

    implicitWidth: 16
    implicitHeight: 16

    NetworkImage {
        anchors.fill: parent
        visible: mark.iconUrl !== ""
        url: mark.iconUrl
    }
    Rectangle {
        objectName: "tempoSquareMark"
        anchors.fill: parent
        visible: mark.iconUrl === ""
        radius: 3
        color: Theme.colors.AccentColor
        Label {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: "»"
            font.pixelSize: 11
            color: Theme.legibleOn(mark.markColor, Theme.colors.AccentColor)
        }
    }
}
