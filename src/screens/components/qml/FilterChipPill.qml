import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A chip with round ends; the selected one is filled with the selected chip colour.
AbstractButton {
    id: chip

    required property string label
    property bool selected: false

    implicitHeight: 32
    implicitWidth: caption.implicitWidth + 24
    contentItem: caption
    Text {
        id: caption

        textFormat: Text.PlainText
        text: chip.label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.Medium
        color: chip.selected ? Theme.colors.SelectedChipFg : Theme.colors.GrayText
    }
    background: Rectangle {
        radius: height / 2
        color: chip.selected ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip
        border.width: 1
        border.color: chip.selected ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip
    }
}
