pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.FieldWidgets

// A field of sub-fields: their views in a column.
Column {
    id: root

    required property GroupRow group

    spacing: 12

    Repeater {
        model: root.group.parts
        FieldView {
            required property FieldRow modelData
            width: root.width
            field: modelData
        }
    }
}
