import QtQuick
import QtQuick.Layouts
import Trelliq.Theme

// One estimate of a time-tracking field: its label over an input with the
// duration hint and a clear cross.
Column {
    id: root

    required property string label
    required property string value

    signal edited(string text)

    spacing: 6

    Text {
        textFormat: Text.PlainText
        text: root.label
        font.pixelSize: 14
        font.weight: Font.Medium
        color: Theme.colors.PrimaryText
    }
    Rectangle {
        width: root.width
        implicitHeight: Math.max(48, box.implicitHeight)
        radius: 7
        color: Theme.colors.TextFieldBackground

        RowLayout {
            anchors.fill: parent
            spacing: 0
            CreateTextInput {
                id: box
                objectName: "estimateInput"
                Layout.fillWidth: true
                maxLines: 1
                hintText: "*w *d *h *m"
                text: root.value
                onChangedText: function(text) { root.edited(text); }
                onEmptied: root.edited("")
            }
            ClearWidget {
                objectName: "estimateClear"
                visible: root.value !== ""
                Layout.rightMargin: 12
                onClicked: root.edited("")
            }
        }
    }
}
