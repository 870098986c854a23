pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The board's quick filters as chips; a tap toggles one.
ListView {
    id: chips

    signal chipTapped(int index)

    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    delegate: Rectangle {
        id: chip

        required property var modelData
        required property int index

        objectName: "backlogQuickFilter_" + index
        height: 36
        width: label.implicitWidth + 28
        radius: 18
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        color: chip.modelData.selected ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip
        Text {
            id: label

            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: chip.modelData.name
            font.pixelSize: 14
            color: Theme.legibleOn(Theme.colors.PrimaryText, chip.color)
        }
        TapHandler {
            onTapped: chips.chipTapped(chip.index)
        }
    }
}
