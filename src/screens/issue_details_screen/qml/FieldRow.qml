pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.IssueDetails

// One field of the details list: the view its kind has (its QML file, handed the row and the
// field actions), else the default form: the title.
Column {
    id: row

    required property var field
    required property IssueFieldActions actions

    readonly property bool ownView: row.field.source !== ""

    objectName: "field:" + row.field.id
    spacing: 6
    bottomPadding: 12

    Loader {
        id: view

        function show(): void {
            if (row.ownView)
                view.setSource(row.field.source, { field: row.field, actions: row.actions });
        }

        objectName: "fieldView"
        active: row.ownView
        visible: active
        width: row.width
        Component.onCompleted: view.show()
    }
    // A field updated in place gets its view afresh; the rows around it stay.
    onFieldChanged: view.show()
    FieldHeader {
        visible: !row.ownView
        width: row.width
        title: row.field.name
        loading: row.field.loading === true
    }
}
