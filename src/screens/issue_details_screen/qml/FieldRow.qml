pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.IssueDetails

// One field of the details list: the view its kind has (its QML file, handed the row and the
// field actions), else the default form: the title and, for text and number fields, the body.
Column {
    id: row

    required property var field
    required property IssueFieldActions actions

    readonly property bool isText: row.field.view === "TextFieldWidget"
    readonly property bool ownView: row.field.source !== ""

    objectName: "field:" + row.field.id
    spacing: 6
    bottomPadding: 12

    Loader {
        objectName: "fieldView"
        active: row.ownView
        visible: active
        width: row.width
        Component.onCompleted: if (row.ownView) setSource(row.field.source, { field: row.field, actions: row.actions })
    }
    Row {
        visible: !row.ownView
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
        visible: !row.ownView && row.isText && text.length > 0
        width: row.width
        text: row.field.body
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        font.pixelSize: 18
        color: Theme.colors.GrayText
    }
}
