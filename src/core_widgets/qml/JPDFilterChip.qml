pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A tappable chip 44 high: a label (or the caller's content in its place), an
// optional count badge or down arrow; the primary look is accent with white
// text, the active look the selected chip's colours, else the unselected
// chip's; disabled at half opacity.
AbstractButton {
    id: chip

    property string label
    property bool arrow: false
    property bool primary: false
    property bool active: false
    property int count: 0
    property real maxLabelWidth: 200
    property bool busy: false
    default property alias content: custom.data

    // White on the accent where it reads, else the theme's readable colour on it.
    readonly property color labelColor: primary ? Theme.readableOn(Theme.colors.AccentColor)
                                                : active ? Theme.colors.AccentColor : Theme.colors.GrayText

    implicitHeight: 44
    implicitWidth: row.implicitWidth + 24
    opacity: enabled ? 1 : 0.5
    padding: 0

    background: Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        radius: height / 2
        color: chip.primary ? Theme.colors.AccentColor : chip.active ? Theme.colors.SelectedChip
                                                                     : Theme.colors.UnselectedChip
    }

    contentItem: chipContent
    Item {
        id: chipContent

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 4

            Row {
                id: custom

                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                visible: children.length > 0 && !chip.busy
            }
            Label {
                textFormat: Text.PlainText
                objectName: "chipLabel"
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.label !== "" && !chip.busy
                width: Math.min(implicitWidth, chip.maxLabelWidth)
                elide: Text.ElideRight
                text: chip.label
                color: chip.labelColor
                font.pixelSize: 14
            }
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.busy
                running: chip.busy
                width: 20
                height: 20
            }
            Rectangle {
                objectName: "chipCount"
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.count !== 0
                width: 20
                height: 20
                radius: 10
                color: "white"
                Label {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: chip.count
                    font.pixelSize: 11
                    color: "black"
                }
            }
            GlyphIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.arrow && chip.count === 0
                name: "chevronDown"
                width: 16
                height: 16
                color: chip.labelColor
            }
        }
    }
}
