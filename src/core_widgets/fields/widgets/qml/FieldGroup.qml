import QtQuick
import Trelliq.Theme
import Trelliq.FieldWidgets

// A field of sub-fields: the views of its single and multiple choices in a
// column; the columns of an external-data field end with a rule and a gap.
Column {
    id: root

    required property GroupRow group

    spacing: 12
    bottomPadding: root.group.divided ? 20 : 0

    Repeater {
        model: root.group.parts
        FieldView {
            required property FieldRow modelData
            objectName: "part_" + modelData.kind
            width: parent ? parent.width : 0
            field: modelData
        }
    }

    Rectangle {
        objectName: "groupDivider"
        visible: root.group.divided
        width: root.width
        height: 1
        color: Theme.colors.LightGrayText
    }
}
