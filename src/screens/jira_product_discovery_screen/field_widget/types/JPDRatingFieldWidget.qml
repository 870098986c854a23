pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// Five positions: the rating's filled ones as dots in its decoration's colour, the rest small
// marks (white on the opened idea's card). Any tap edits the field.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    readonly property var look: context.rating(value, field)

    captionTappable: true
    onCaptionTapped: view.context.edit(view.ideaKey, view.field, view.value)

    Row {
        objectName: "jpdRating"
        height: parent.height

        Repeater {
            model: 5

            Item {
                id: position

                required property int index
                readonly property bool filled: index < view.look.filled

                width: filled ? 15 : 13.13
                height: parent.height

                Rectangle {
                    readonly property bool sceneColour: true

                    anchors.verticalCenter: parent.verticalCenter
                    width: position.filled ? 10 : 3.13
                    height: width
                    radius: width / 2
                    color: position.filled ? view.look.color
                                           : view.context.openedIdeaKey === view.ideaKey ? "white" : Theme.colors.LightGrayText
                }
            }
        }
        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        }
    }
}
