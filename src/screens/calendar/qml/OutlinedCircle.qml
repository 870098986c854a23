import QtQuick

// Today's marker: a ring with the day in bold.
Rectangle {
    id: root

    property string label
    property color ring
    property color textColor

    width: 36
    height: 36
    radius: 18
    color: "transparent"
    border.width: 2
    border.color: root.ring

    Text {
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        font.bold: true
        color: root.textColor
    }
}
