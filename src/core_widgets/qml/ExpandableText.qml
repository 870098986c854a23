pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets

// A long text folded to five lines ending in "… Read more"; unfolded it ends
// in "Read less". Only the link folds and unfolds; a text that fits shows whole.
Item {
    id: root

    property string text
    property font font: Qt.font({ family: "Montserrat", pixelSize: 14 })
    property color textColor: "black"
    property color linkColor: "blue"
    property bool expanded: false
    property var toggleAction: null

    implicitHeight: label.implicitHeight

    function toggle(): void {
        expanded = !expanded;
        if (typeof toggleAction === "function")
            toggleAction.call(root, expanded);
    }

    function escaped(value: string): string {
        return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br/>");
    }

    ExpandableTextLayout {
        id: layout
        text: root.text
        font: root.font
        width: root.width
        linkText: "\u2026 Read more"
    }

    Text {
        id: label
        width: root.width
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.StyledText
        font: root.font
        color: root.textColor
        clip: true
        linkColor: root.linkColor
        text: !layout.overflows ? root.escaped(root.text)
            : root.expanded ? root.escaped(root.text) + " <a href=\"toggle\">Read less</a>"
            : root.escaped(root.text.substring(0, layout.cut)) + "<a href=\"toggle\">\u2026 Read more</a>"
        onLinkActivated: root.toggle()
    }
}
