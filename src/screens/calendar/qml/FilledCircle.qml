import QtQuick
import Trelliq.Theme

// The chosen day's marker: a filled circle with the day in bold, white where the fill allows.
Rectangle {
    id: root

    property string label
    property color fill

    width: 36
    height: 36
    radius: 18
    color: root.fill

    Text {
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        font.bold: true
        color: Theme.readableOn(root.fill)
    }
}
