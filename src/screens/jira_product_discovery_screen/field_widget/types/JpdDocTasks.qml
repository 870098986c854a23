pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.JiraProductDiscovery

// A task list: each task's box ticked when done. The document is read-only: a tap on a box
// changes nothing.
Column {
    id: tasksView

    property var block: ({})
    property JpdFieldContext context

    Repeater {
        model: tasksView.block.items ?? []
        delegate: Row {
            id: taskRow

            required property var modelData

            CheckBox {
                objectName: "jpdTaskBox"
                anchors.verticalCenter: parent.verticalCenter
                checked: taskRow.modelData.done
                onToggled: checked = Qt.binding(() => taskRow.modelData.done)
            }
            JpdDocumentParagraph {
                anchors.verticalCenter: parent.verticalCenter
                width: tasksView.width - 48
                block: taskRow.modelData
                context: tasksView.context
            }
        }
    }
}
