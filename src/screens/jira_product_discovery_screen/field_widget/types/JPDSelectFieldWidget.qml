pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.JiraProductDiscovery

// A single-select option as a chip in its decoration's colours; without a value an empty button.
// Either edits the field.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    readonly property var look: context.select(value, field)

    JpdChip {
        objectName: "jpdSelectChip"
        anchors.verticalCenter: parent.verticalCenter
        visible: view.look.present
        text: view.look.text ?? ""
        fill: view.look.background ?? "transparent"
        textColor: view.look.foreground ?? "transparent"
        minWidth: 20
        maxWidth: view.look.maxWidth ?? 0

        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
    ToolButton {
        objectName: "jpdSelectEmpty"
        visible: !view.look.present
        height: parent.height
        width: 40
        flat: true
        onClicked: view.context.edit(view.ideaKey, view.field, view.value)
    }
}
