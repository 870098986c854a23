import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A description's heading: bold, sized by its level.
Text {
    property var block: ({})

    objectName: "jpdHeading"
    property JpdFieldContext context

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    text: block.text ?? ""
    font.pixelSize: block.size ?? 14
    font.weight: Font.Bold
    color: Theme.colors.PrimaryText
    // The window's mirroring turns it to the right in a right-to-left layout.
    horizontalAlignment: Text.AlignLeft
}
