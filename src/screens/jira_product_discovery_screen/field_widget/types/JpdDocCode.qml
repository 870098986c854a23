import QtQuick
import Trelliq.JiraProductDiscovery

// A code block: its text in a monospace font on a light grey box (the same in both modes).
Rectangle {
    id: codeView

    property var block: ({})
    property JpdFieldContext context

    objectName: "jpdCode"
    implicitHeight: codeText.implicitHeight + 8
    color: "#EEEEEE"

    Text {
        id: codeText
        x: 4
        y: 4
        width: codeView.width - 8
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: codeView.block.text ?? ""
        font.family: "monospace"
        color: "#212121"
    }
}
