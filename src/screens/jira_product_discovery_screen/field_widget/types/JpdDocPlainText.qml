import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A date, an emoji or the notice of a block this view does not draw. A date that is no date
// leaves its box empty; an emoji is unstyled, but as a glyph it must read on a dark page too.
JpdValueStyleText {
    property var block: ({})
    property JpdFieldContext context

    objectName: block.type === "emoji" ? "jpdEmoji" : ""
    text: block.text ?? ""
    font.family: block.type === "emoji" ? Qt.application.font.family : JPDTheme.jpdFieldsValuesStyle.font.family
    color: block.type === "emoji" ? Theme.colors.PrimaryText : JPDTheme.jpdFieldsValuesStyle.color
    horizontalAlignment: Text.AlignLeft
}
