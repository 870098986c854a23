pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// One of the settings header's buttons: a chip with curved corners.
AbstractButton {
    id: chip

    implicitHeight: 40
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 16
    rightPadding: 16

    background: Rectangle {
        radius: 20
        color: Theme.colors.SelectedChip
    }
    contentItem: Label {
        textFormat: Text.PlainText
        text: chip.text
        color: Theme.legibleOn(Theme.colors.SelectedChipFg, Theme.colors.SelectedChip)
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
