pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The day calendar of the interval dialog: a month page with weeks from Sunday, its title
// ("Mar 2024") between the chevrons; days outside 16 October 2010 to 14 March 2030 are not offered.
ColumnLayout {
    id: picker

    required property JpdIntervalDialog state

    objectName: "jpdDayPicker"
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        ToolButton {
            objectName: "jpdDayPageBack"
            text: "\u2039"
            enabled: picker.state?.canPageBack ?? false
            onClicked: picker.state.pageBack()
        }
        Label {
            objectName: "jpdDayTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: picker.state?.pageTitle ?? ""
            color: Theme.colors.PrimaryText
        }
        ToolButton {
            objectName: "jpdDayPageOn"
            text: "\u203A"
            enabled: picker.state?.canPageOn ?? false
            onClicked: picker.state.pageOn()
        }
    }
    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: 7
        rowSpacing: 0
        columnSpacing: 0

        Repeater {
            model: ["S", "M", "T", "W", "T", "F", "S"]

            Label {
                required property string modelData

                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: Theme.colors.GrayText
            }
        }
        Repeater {
            model: picker.state?.days ?? []

            Rectangle {
                id: cell

                required property var modelData
                readonly property bool sceneColour: true

                objectName: "jpdDay_" + modelData.date
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: height / 2
                color: modelData.selected ? Theme.colors.AccentColor : "transparent"

                Text {
                    anchors.centerIn: parent
                    text: cell.modelData.day
                    color: cell.modelData.selected ? (Theme.dark ? Theme.colors.Background : "white")
                                                   : !cell.modelData.enabled ? Theme.colors.LightGrayText
                                                                             : cell.modelData.inMonth ? Theme.colors.PrimaryText
                                                                                                      : Theme.colors.GrayText
                }
                TapHandler {
                    enabled: cell.modelData.enabled
                    onTapped: picker.state.selectDay(cell.modelData.date)
                }
            }
        }
    }
}
