import QtQuick
import Trelliq.FieldWidgets

// A field of sub-fields: the views of its single and multiple choices in a
// column.
Column {
    id: root

    required property GroupRow group

    spacing: 12

    Repeater {
        model: root.group.parts
        FieldView {
            required property FieldRow modelData
            objectName: "part_" + modelData.kind
            width: parent ? parent.width : 0
            field: modelData
        }
    }
}
