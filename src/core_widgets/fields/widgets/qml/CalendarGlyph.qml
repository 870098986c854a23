import QtQuick
import Trelliq.Theme

// A small grey calendar: a frame with its top bar and two rings.
Item {
    id: root

    property color color: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.TextFieldBackground)

    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        x: 2
        y: 4
        width: root.width - 4
        height: root.height - 6
        radius: 2
        color: "transparent"
        border.width: 2
        border.color: root.color
    }
    Rectangle {
        x: 2
        y: 4
        width: root.width - 4
        height: 5
        color: root.color
    }
    Rectangle {
        x: root.width * 0.3 - 1
        y: 1
        width: 2
        height: 5
        color: root.color
    }
    Rectangle {
        x: root.width * 0.65 - 1
        y: 1
        width: 2
        height: 5
        color: root.color
    }
}
