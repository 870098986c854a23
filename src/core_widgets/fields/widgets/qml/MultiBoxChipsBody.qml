import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// One chosen item: a raised chip with the item's avatar when it has one, its
// text (the whole text as a tip on a tap) and a close icon; a tap outside the
// text removes the item.
Rectangle {
    id: root

    required property string text
    required property string iconUrl
    property int lineLimit: 1
    property real maxTextWidth: 160

    signal removed()

    implicitWidth: content.implicitWidth + 16
    implicitHeight: Math.max(32, content.implicitHeight + 8)
    radius: height / 2
    color: Theme.colors.SelectedChip
    border.width: 1
    border.color: Qt.darker(Theme.colors.SelectedChip, 1.1)

    TapHandler {
        onTapped: root.removed()
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6

        NetworkImage {
            visible: root.iconUrl !== ""
            width: visible ? 20 : 0
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            url: root.iconUrl
        }
        Text {
            id: label
            textFormat: Text.PlainText
            objectName: "chipText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.maxTextWidth)
            text: root.text
            maximumLineCount: root.lineLimit
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            // The theme's chip text, darkened or lightened where it would not read on the chip.
            color: Theme.legibleOn(Theme.colors.SelectedChipFg, Theme.colors.SelectedChip)
            font.pixelSize: 13
            ToolTip.visible: tip.pressed
            ToolTip.text: root.text
            TapHandler {
                id: tip
            }
        }
        GlyphIcon {
            objectName: "chipRemove"
            anchors.verticalCenter: parent.verticalCenter
            name: "close"
            implicitWidth: 14
            implicitHeight: 14
            color: Theme.colors.ActionsGray
        }
    }
}
