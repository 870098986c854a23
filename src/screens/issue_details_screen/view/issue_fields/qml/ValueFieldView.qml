import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.IssueDetails

// A field of one value: the title, then the value's icon (where it has one) and its text,
// which opens what the value leads to where the view offers a tap.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data

    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        loading: view.field.loading === true
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ItemImage {
            visible: view.look.icon !== ""
            url: view.look.icon
        }
        Button {
            objectName: "fieldValue"
            Layout.fillWidth: true
            flat: true
            padding: 0
            enabled: view.look.tap !== ""
            background: null
            text: view.look.text
            contentItem: Label {
                text: view.look.text
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.pixelSize: view.look.small === true ? 12 : 18
                color: view.look.tap !== "" ? Theme.colors.AccentColor
                                            : view.look.small === true ? Theme.colors.LightGrayText : Theme.colors.GrayText
            }
            onClicked: view.actions.tap(view.field.id, view.look.tap, -1)
        }
    }
    Item {
        implicitHeight: 8
    }
}
