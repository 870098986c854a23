pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// The blocks of a description document, one under the other, each drawn by the file of its
// kind; a layout column holds blocks of its own, drawn by this same view.
Column {
    id: blocksView

    required property JpdFieldContext context
    property var blocks: []

    function fileOf(type) {
        switch (type) {
        case "heading": return "JpdDocHeading.qml";
        case "paragraph": return "JpdDocumentParagraph.qml";
        case "date": case "unsupported": case "emoji": return "JpdDocPlainText.qml";
        case "inlineCard": return "JpdDocInlineCard.qml";
        case "bulletList": case "orderedList": return "JpdDocList.qml";
        case "taskList": return "JpdDocTasks.qml";
        case "decisionList": return "JpdDocDecisions.qml";
        case "codeBlock": return "JpdDocCode.qml";
        case "rule": return "JpdDocRule.qml";
        case "mediaSingle": return "JpdDocMedia.qml";
        case "layoutSection": return "JpdDocLayout.qml";
        case "panel": return "JpdDocPanel.qml";
        }
        return "";
    }

    Repeater {
        model: blocksView.blocks

        delegate: Loader {
            required property var modelData

            width: blocksView.width
            Component.onCompleted: {
                const file = blocksView.fileOf(modelData.type);
                if (file !== "")
                    setSource(Qt.resolvedUrl(file), {block: modelData, context: blocksView.context});
            }
        }
    }
}
