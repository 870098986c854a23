pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// A labels or check-box value as a row of chips (as many as fit on a phone, the first and "+n"
// on a tablet), or, without values, an empty area; every tap edits the field.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    // The chips the rules give for the row's width.
    property var chips: []
    readonly property bool labelsOnTablet: context.tablet

    Row {
        objectName: "jpdValueChips"
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        Repeater {
            model: view.chips

            JpdChip {
                required property var modelData

                objectName: modelData.summary ? "jpdSummaryChip" : "jpdValueChip"
                text: modelData.text
                fill: modelData.background ?? "transparent"
                textColor: modelData.foreground ?? "transparent"
                maxWidth: view.context.tablet ? view.context.screenWidth * (view.context.grouped ? 0.2 : 1) : 10000

                TapHandler {
                    // Its own tap: the card or cell under it does not open the idea.
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: view.context.edit(view.ideaKey, view.field, view.value)
                }
            }
        }
    }
    Item {
        objectName: "jpdValueChipsEmpty"
        visible: view.chips.length === 0
        width: parent.width
        height: 35

        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
}
