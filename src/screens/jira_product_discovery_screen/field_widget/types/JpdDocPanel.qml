import QtQuick
import Trelliq.JiraProductDiscovery

// A panel: its first paragraph on the fill of its type (light in both modes).
Rectangle {
    id: panelView

    property var block: ({})
    property JpdFieldContext context

    objectName: "jpdPanel " + (block.fill ?? "")
    implicitHeight: panelText.implicitHeight + 8
    radius: 4
    color: block.fill ?? "transparent"

    JpdDocumentParagraph {
        id: panelText
        x: 8
        y: 4
        width: panelView.width - 16
        block: panelView.block
        context: panelView.context
        color: "#212121"
    }
}
