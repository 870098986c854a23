pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// A slider number's whole part, in a box 130 wide whose tap edits it.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value

    Item {
        objectName: "jpdSlider"
        width: 130
        height: parent.height

        JpdValueText {
            anchors.fill: parent
            text: view.context.wholeNumber(view.value)
        }
        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
}
