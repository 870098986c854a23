pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// A layout section: its columns side by side, each as wide as its share of the widths.
Row {
    id: layoutView

    property var block: ({})
    property JpdFieldContext context
    readonly property var columns: block.columns ?? []
    readonly property real total: columns.reduce((sum, column) => sum + column.share, 0)


    Repeater {
        model: layoutView.columns
        delegate: JpdDocumentBlocks {
            required property var modelData

            width: layoutView.total > 0 ? layoutView.width * modelData.share / layoutView.total : 0
            context: layoutView.context
            blocks: modelData.blocks
        }
    }
}
