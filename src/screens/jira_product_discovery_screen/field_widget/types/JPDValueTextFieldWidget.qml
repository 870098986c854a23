import QtQuick
import QtQuick.Controls
import Trelliq.JiraProductDiscovery

// A field whose kind has no view of its own: its caption and its value as plain text.
JpdFieldRow {
    id: view

    required property jpdValue value

    Label {
        objectName: "jpdPlainValue"
        width: parent.width
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: view.context.plainText(view.value)
        elide: Text.ElideRight
        // Cut with an ellipsis where the room ends.
        readonly property bool mayElide: true
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        font.family: JPDTheme.jpdFieldsValuesStyle.font.family
        font.weight: JPDTheme.jpdFieldsValuesStyle.font.weight
        font.pixelSize: 14
        color: JPDTheme.jpdFieldsValuesStyle.color
    }
}
