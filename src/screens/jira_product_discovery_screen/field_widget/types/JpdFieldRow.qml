pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// One field's row: the caption (none for a card field on a tablet) and the value after it, 35
// high; nothing at all for a card field the view does not show.
Item {
    id: row

    required property JpdFieldContext context
    required property jpdField field
    required property bool isDetails
    // Whether the row is drawn; views that show nothing without a value narrow it.
    property bool drawn: context.shown(field, isDetails)
    default property alias content: values.data
    // Whether the caption's tap is the view's (it then reacts to `captionTapped`).
    property bool captionTappable: false

    signal captionTapped

    visible: drawn
    implicitHeight: drawn ? 35 : 0
    implicitWidth: row.context.fieldsWidth >= 0 ? row.context.fieldsWidth : label.width + values.implicitWidth

    Row {
        anchors.fill: parent

        JPDFieldLabel {
            id: label

            height: parent.height
            context: row.context
            label: row.field.name
            isDetails: row.isDetails
            tappable: row.captionTappable
            onTapped: row.captionTapped()
        }
        Item {
            id: values

            // The widest value's own width: values that fill the row do not widen it.
            implicitWidth: {
                let widest = 0;
                for (let i = 0; i < values.children.length; ++i)
                    widest = Math.max(widest, values.children[i].implicitWidth);
                return widest;
            }
            width: row.width - label.width
            height: parent.height
        }
    }
}
