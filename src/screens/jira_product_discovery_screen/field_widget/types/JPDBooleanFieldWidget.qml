pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A yes/no field as a check box that saves at a tap; while the idea's field saves, a progress
// circle stands in its place (white on the opened idea's card).
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    readonly property bool saving: context.revision >= 0 && context.saving(ideaKey, field)
    readonly property bool checked: context.checked(value)

    Item {
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter

        BusyIndicator {
            objectName: "jpdBooleanSaving"
            anchors.fill: parent
            padding: 0
            visible: view.saving
            running: visible
            Material.accent: view.context.openedIdeaKey === view.ideaKey ? "white" : Theme.colors.PrimaryColor
        }
        Rectangle {
            objectName: "jpdBooleanBox"
            readonly property bool sceneColour: true

            anchors.centerIn: parent
            visible: !view.saving
            width: 18
            height: 18
            radius: 2
            color: view.checked ? "#2F81BB" : "transparent"
            border.width: 1.5
            border.color: view.checked ? "#2F81BB" : "#9E9D9E"

            SvgImage {
                anchors.centerIn: parent
                width: 14
                height: 14
                visible: view.checked
                svg: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path fill='none' stroke='white' stroke-width='3' d='M4 12l5 5L20 6'/></svg>"
            }
            TapHandler {
                // Its own tap: the card or cell under it does not open the idea.
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: view.context.toggle(view.ideaKey, view.field, view.value)
            }
        }
    }
}
