pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// One field of the details list: its title row and, for text and number fields, its body.
// Views of later kinds show the default form: the title alone.
Column {
    id: row

    required property var field

    readonly property bool isText: row.field.view === "TextFieldWidget"

    objectName: "field:" + row.field.id
    spacing: 6
    bottomPadding: 12

    Row {
        spacing: 8

        Label {
            objectName: "fieldTitle"
            text: row.field.name
            font.pixelSize: 14
            color: Theme.colors.LightGrayText
        }
        BusyIndicator {
            objectName: "fieldProgress"
            visible: row.field.loading === true
            running: visible
            width: 20
            height: 20
        }
    }
    Label {
        objectName: "fieldBody"
        visible: row.isText && text.length > 0
        width: row.width
        text: row.field.body
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        font.pixelSize: 18
        color: Theme.colors.GrayText
    }
}
