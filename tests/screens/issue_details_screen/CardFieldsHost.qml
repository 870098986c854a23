pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.IssueDetails

// The field views in their card form, as a card's chosen fields stand, on the page colour.
Rectangle {
    id: host

    required property var rows

    objectName: "cardFields"
    color: Theme.colors.Background

    IssueFieldActions {
        id: fieldActions
    }
    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4

        Repeater {
            model: host.rows

            FieldRow {
                required property var modelData

                width: host.width - 32
                field: modelData
                actions: fieldActions
            }
        }
    }
}
