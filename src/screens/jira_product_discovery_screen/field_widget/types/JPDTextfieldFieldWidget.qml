pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// A one-line text, aligned to the reading direction's start; an empty one still offers a target.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value

    Item {
        objectName: "jpdTextfield"
        width: parent.width
        height: parent.height

        JpdValueText {
            anchors.fill: parent
            anchors.margins: 8
            horizontalAlignment: Text.AlignLeft
            text: view.context.text(view.value)
        }
        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
}
