pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The idea's status as a chip in its category's colours; a tap on the caption or the chip starts
// the status change. A status the project lacks leaves the caption alone.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    readonly property var look: context.status(value)

    drawn: isDetails || (field.isSelected && !value.isNull)
    captionTappable: true
    onCaptionTapped: view.context.editStatus(view.ideaKey)

    JpdChip {
        objectName: "jpdStatusChip"
        anchors.verticalCenter: parent.verticalCenter
        visible: view.look.known
        text: view.look.text ?? ""
        fill: view.look.known ? Theme.colors[view.look.background] : "transparent"
        textColor: view.look.known ? Theme.colors[view.look.foreground] : "transparent"
        maxWidth: view.look.maxWidth ?? 0

        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.editStatus(view.ideaKey)
        }
    }
}
