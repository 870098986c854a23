import QtQuick
import Trelliq.JiraProductDiscovery

// One paragraph of a description: its runs as rich text over the field-value style. Links are
// drawn as links and not followed.
JpdValueStyleText {
    property var block: ({})
    property JpdFieldContext context

    textFormat: Text.RichText
    text: block.html ?? ""
    topPadding: 4
    bottomPadding: 4
    // Start and end as the window's mirroring turns them.
    horizontalAlignment: {
        const align = block.align ?? "start";
        if (align === "center")
            return Text.AlignHCenter;
        return align === "end" ? Text.AlignRight : Text.AlignLeft;
    }
}
