import QtQuick
import Trelliq.Theme

// A value chip: the text centred, semi-bold, one line with an ellipsis, on its colour (the
// theme's chip colour when it has none), corners of 5, 30 high, its natural width within bounds.
Rectangle {
    id: chip

    property alias text: label.text
    property color fill: "transparent"
    property color textColor: "transparent"
    property real maxWidth: 10000
    property real minWidth: 0
    // A chip whose box the rules size may cut its text.
    property bool mayElide: false
    readonly property bool sceneColour: true

    implicitHeight: 30
    implicitWidth: Math.max(minWidth, Math.min(label.implicitWidth + 12, maxWidth))
    radius: 5
    color: fill.a > 0 ? fill : Theme.colors.UnselectedChip

    Text {
        id: label

        readonly property bool mayElide: chip.mayElide

        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 13
        font.weight: Font.DemiBold
        // Without a colour of its own the text takes one that reads on the chip.
        color: chip.textColor.a > 0 ? chip.textColor : Theme.legibleOn(Theme.colors.PrimaryText, chip.color)
    }
}
