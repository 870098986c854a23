pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.IssueDetails

// The fields chosen for an issue card, each in its view's card form, 4 apart. Made only for
// a card that shows some.
Column {
    id: column

    required property var rows

    objectName: "cardFields"
    spacing: 4

    IssueFieldActions {
        id: fieldActions

        cardRows: column.rows
    }
    Repeater {
        model: column.rows

        Loader {
            required property var modelData

            objectName: "cardField:" + modelData.id
            width: column.width
            Component.onCompleted: setSource(modelData.source, { field: modelData, actions: fieldActions })
        }
    }
}
