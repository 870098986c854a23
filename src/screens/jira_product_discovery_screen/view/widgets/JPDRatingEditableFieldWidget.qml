pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The rating editor: five positions, the filled ones in the colour the field's decorations give
// the rating; a tap on position n makes the rating n.
Row {
    id: editor

    required property jpdValue value
    required property jpdField field
    // The editor's own copy, taken once; undefined for none.
    property var rating: JpdEditorRules.number(value)
    readonly property var look: JpdEditorRules.rating(rating, field)

    signal changed(real value)

    objectName: "jpdRatingEditor"
    Component.onCompleted: rating = JpdEditorRules.number(value)

    Repeater {
        model: 5

        Item {
            id: position

            required property int index
            readonly property bool filled: index < editor.look.filled

            objectName: "jpdRatingEditorPosition" + (index + 1)
            width: filled ? 20 : 19.69
            height: 24

            Rectangle {
                readonly property bool sceneColour: true

                anchors.verticalCenter: parent.verticalCenter
                width: position.filled ? 15 : 9.69
                height: width
                radius: width / 2
                color: position.filled ? editor.look.color : Theme.colors.LightGrayText
            }
            TapHandler {
                onTapped: {
                    editor.rating = position.index + 1;
                    editor.changed(position.index + 1);
                }
            }
        }
    }
}
