import QtQuick
import Trelliq.Theme

// One row of the sprint form: its label (with a red mark when required) over a box on the
// text-field colour that holds the control.
Column {
    id: row

    required property string label
    property bool required: false
    property real boxOpacity: 1.0
    default property alias control: box.data

    spacing: 4

    Row {
        spacing: 4
        Text {
            textFormat: Text.PlainText
            text: row.label
            font.pixelSize: 14
            color: Theme.colors.LightGrayText
        }
        Text {
            textFormat: Text.PlainText
            visible: row.required
            text: "*"
            font.pixelSize: 14
            font.bold: true
            color: Theme.colors.RedColor
        }
    }
    Rectangle {
        id: box

        width: row.width
        height: 60
        radius: 5
        opacity: row.boxOpacity
        color: Theme.colors.TextFieldBackground
    }
}
