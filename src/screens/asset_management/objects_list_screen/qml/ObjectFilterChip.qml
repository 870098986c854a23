pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// An attribute's filter chip: its label (the applied values once set) and a down arrow.
Rectangle {
    id: chip

    required property string label
    required property bool selected

    signal tapped()

    readonly property color ink: selected ? Theme.colors.SelectedChipFg : Theme.colors.LightGrayText

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 34
    radius: 17
    color: selected ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4
        Label {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.label
            font.pixelSize: 12
            color: chip.ink
        }
        GlyphIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "chevronDown"
            color: chip.ink
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.tapped()
    }
}
