import QtQuick
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A picture of the media service at its given size (200 by 200 when the document gives none).
Item {
    id: mediaView

    property var block: ({})
    property JpdFieldContext context

    implicitHeight: block.height ?? 200

    NetworkImageItem {
        // Where the picture stands (the reading direction's start) is part of the scene.
        readonly property bool sceneGeometry: true

        objectName: "jpdMedia"
        anchors.left: parent.left
        width: mediaView.block.width ?? 200
        height: mediaView.block.height ?? 200
        url: mediaView.block.url ?? ""
    }
}
