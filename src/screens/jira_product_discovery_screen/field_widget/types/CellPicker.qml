pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The month or quarter picker of the interval dialog: the year between chevrons and the cells,
// the picked one filled with the accent colour.
ColumnLayout {
    id: picker

    required property JpdIntervalDialog state
    property int columns: 3
    property real cellRatio: 1.6

    spacing: 8

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        ToolButton {
            objectName: "jpdPickerPreviousYear"
            text: "\u2039"
            onClicked: picker.state.previousYear()
        }
        Label {
            objectName: "jpdPickerYear"
            textFormat: Text.PlainText
            text: picker.state?.pickerYear ?? ""
            font.pixelSize: 14
            color: Theme.colors.GrayText
        }
        ToolButton {
            objectName: "jpdPickerNextYear"
            text: "\u203A"
            onClicked: picker.state.nextYear()
        }
    }
    GridLayout {
        id: grid

        Layout.fillWidth: true
        columns: picker.columns
        rowSpacing: 1
        columnSpacing: 1

        Repeater {
            // Only the shown picker holds the cells.
            model: picker.visible ? picker.state?.cells ?? [] : []

            Rectangle {
                id: cell

                required property var modelData
                required property int index
                readonly property bool sceneColour: true

                objectName: "jpdPickerCell_" + modelData.text
                Layout.fillWidth: true
                Layout.preferredHeight: (grid.width / picker.columns) / picker.cellRatio
                radius: 5
                color: modelData.selected ? Theme.colors.AccentColor : "transparent"

                Text {
                    anchors.centerIn: parent
                    text: cell.modelData.text
                    font.weight: Font.Medium
                    color: cell.modelData.selected ? (Theme.dark ? Theme.colors.Background : "white") : Theme.colors.AccentColor
                }
                TapHandler {
                    onTapped: picker.state.pickCell(cell.index)
                }
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
