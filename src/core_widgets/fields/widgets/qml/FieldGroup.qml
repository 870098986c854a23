import QtQuick
import Trelliq.FieldWidgets

// A field of sub-fields: their single and multiple choices in a column.
Column {
    id: root

    required property GroupRow group

    spacing: 12

    Repeater {
        model: root.group.parts.length
        Loader {
            id: part
            required property int index
            readonly property FieldRow modelData: root.group.parts[index]
            objectName: "part_" + part.modelData.kind
            width: root.width
            sourceComponent: part.modelData.kind === "multi" ? multiView : selectView

            Component {
                id: selectView
                SelectField {
                    width: part.width
                    select: part.modelData
                }
            }
            Component {
                id: multiView
                MultiBoxBottomSheetSelect {
                    width: part.width
                    multi: part.modelData
                }
            }
        }
    }
}
