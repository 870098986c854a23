pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.JiraProductDiscovery

// A date interval in its compact text ("Mar, 2024", "Jan-Mar, 2024", "Mar 05, 2024"); a tap opens
// the screen's dialog that picks a day, a month or a quarter and saves it.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value

    ToolButton {
        objectName: "jpdIntervalButton"
        anchors.verticalCenter: parent.verticalCenter
        height: 35
        flat: true
        text: view.context.interval(view.value)
        font.pixelSize: 14
        font.capitalization: Font.MixedCase
        onClicked: view.context.editInterval(view.ideaKey, view.field)
    }
}
