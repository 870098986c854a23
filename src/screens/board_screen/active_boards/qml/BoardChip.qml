pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// One chip over the board: the sprint chip with its arrow, or a quick filter
// coloured by whether it is chosen. `chip` is one entry of the adapter's chips.
Rectangle {
    id: root

    required property var chip
    readonly property bool sprint: root.chip.kind === "sprint"

    signal tapped()

    objectName: (root.sprint ? "sprintChip_" : "filterChip_") + root.chip.text
    width: chipRow.implicitWidth + 24
    height: 36
    radius: 18
    color: root.chip.selected ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip

    Row {
        id: chipRow

        anchors.centerIn: parent
        spacing: 4
        Label {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.chip.text
            font.pixelSize: 12
            color: Theme.legibleOn(root.sprint ? Theme.colors.GrayText : Theme.colors.LightGrayText, root.color)
        }
        GlyphIcon {
            visible: root.sprint
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "chevronDown"
            color: Theme.colors.GrayText
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
