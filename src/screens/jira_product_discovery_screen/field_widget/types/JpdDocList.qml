pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A bullet list (hollow circles) or an ordered one ("1.", "2.", ... always from 1).
Column {
    id: listView

    property var block: ({})
    property JpdFieldContext context
    readonly property bool ordered: block.type === "orderedList"

    Repeater {
        model: listView.block.items ?? []
        delegate: Row {
            id: listRow

            required property var modelData
            required property int index

            spacing: 6

            Rectangle {
                objectName: "jpdBullet"
                visible: !listView.ordered
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: "transparent"
                border.width: 1
                border.color: Theme.colors.PrimaryText
            }
            JpdValueStyleText {
                visible: listView.ordered
                anchors.verticalCenter: parent.verticalCenter
                text: (listRow.index + 1) + "."
            }
            JpdDocumentParagraph {
                width: listView.width - 24
                block: listRow.modelData
                context: listView.context
            }
        }
    }
}
