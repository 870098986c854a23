import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.JiraProductDiscovery

// A field whose own view is not in this build: its caption and its value as plain text.
RowLayout {
    id: view

    property jpdFieldView fieldView
    property JiraProductDiscoveryAdapter discovery

    objectName: "fieldValue_" + view.fieldView.fieldKey
    spacing: 4
    implicitHeight: 35

    JPDFieldLabel {
        fieldView: view.fieldView
    }
    Label {
        Layout.fillWidth: true
        Layout.maximumWidth: view.fieldView.width < 0 ? Infinity : view.fieldView.width
        textFormat: Text.PlainText
        text: view.fieldView.valueText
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
