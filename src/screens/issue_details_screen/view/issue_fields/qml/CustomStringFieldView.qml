import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// An add-on's text field: the title and the whole text.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions

    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        loading: view.field.loading === true
    }
    Label {
        objectName: "fieldText"
        Layout.fillWidth: true
        text: view.field.data.text
        wrapMode: Text.Wrap
        font.pixelSize: 18
        color: Theme.colors.GrayText
    }
    Item {
        implicitHeight: 8
    }
}
