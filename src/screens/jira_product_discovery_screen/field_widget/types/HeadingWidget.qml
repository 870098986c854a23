import QtQuick
import Trelliq.Theme

// One of the interval dialog's headings: filled with the accent colour when selected.
Rectangle {
    id: heading

    property alias text: label.text
    property bool selected: false
    readonly property bool sceneColour: true

    signal tapped

    objectName: "jpdIntervalHeading_" + label.text
    implicitHeight: label.implicitHeight + 16
    implicitWidth: label.implicitWidth + 16
    radius: 5
    color: selected ? Theme.colors.AccentColor : "transparent"

    Text {
        id: label

        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 12
        // The accent is light in dark mode: dark text reads on it there.
        color: heading.selected ? (Theme.dark ? Theme.colors.Background : "white") : Theme.colors.AccentColor
    }
    TapHandler {
        onTapped: heading.tapped()
    }
}
