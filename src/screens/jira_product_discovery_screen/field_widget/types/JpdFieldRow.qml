pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// One field's row: the caption (none for a card field on a tablet) and the value after it, 35
// high; nothing at all for a card field the view does not show.
Item {
    id: row

    required property JpdFieldContext context
    required property jpdField field
    required property bool isDetails
    property bool caption: true
    // Whether the row is drawn; views that show nothing without a value narrow it.
    property bool drawn: context.shown(field, isDetails)
    default property alias content: values.data
    readonly property bool captionShown: caption && !(context.tablet && !isDetails)

    signal captionTapped

    visible: drawn
    implicitHeight: drawn ? 35 : 0
    implicitWidth: row.context.fieldsWidth >= 0 ? row.context.fieldsWidth
                                              : (captionShown ? label.width : 0) + values.implicitWidth

    Row {
        anchors.fill: parent
        layoutDirection: row.context.rtl ? Qt.RightToLeft : Qt.LeftToRight

        Text {
            id: label

            objectName: "jpdFieldCaption"
            visible: row.captionShown
            width: visible ? (row.context.tablet ? Math.min(implicitWidth + 8, 128) : row.context.screenWidth * 0.25) : 0
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: row.field.name
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Theme.colors.GrayText

            TapHandler {
                onTapped: row.captionTapped()
            }
        }
        Item {
            id: values

            implicitWidth: childrenRect.width
            width: row.width - (label.visible ? label.width : 0)
            height: parent.height
        }
    }
}
