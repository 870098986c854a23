import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The styled input box of the field views: no border, the field background,
// 15-point text, a hint in the hint colour; it grows from one line up to
// `maxLines`. A non-empty text after a change goes to `changedText`, an empty
// one to `emptied`.
TextArea {
    id: root

    property string hintText
    property int maxLines: 5
    // "text", "number" or "decimal".
    property string inputKind: "text"
    property bool disableTextField: false
    property real borderRadius: 7
    property bool showElevation: false

    signal changedText(string text)
    signal emptied()
    signal submitted(string text)

    readonly property real lineHeight: fontMetrics.height

    enabled: !root.disableTextField
    placeholderText: root.hintText
    placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.colors.TextFieldBackground)
    color: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.TextFieldBackground)
    font.pixelSize: 15
    wrapMode: root.maxLines === 1 ? TextEdit.NoWrap : TextEdit.Wrap
    leftPadding: 10
    rightPadding: 10
    topPadding: 12
    bottomPadding: 12
    implicitHeight: Math.min(contentHeight, root.maxLines * root.lineHeight) + topPadding + bottomPadding
    inputMethodHints: root.inputKind === "number" ? Qt.ImhDigitsOnly
                      : root.inputKind === "decimal" ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
    background: Rectangle {
        radius: root.borderRadius
        color: Theme.colors.TextFieldBackground
        border.width: root.showElevation ? 1 : 0
        border.color: Theme.colors.Hint
    }

    FontMetrics {
        id: fontMetrics
        font: root.font
    }

    onTextChanged: {
        if (root.text === "")
            root.emptied();
        else
            root.changedText(root.text);
    }
    // The done key ends the input instead of starting a new line.
    Keys.onReturnPressed: function(event) {
        if (root.maxLines === 1 || root.inputKind !== "text") {
            root.focus = false;
            root.submitted(root.text);
        } else {
            event.accepted = false;
        }
    }
}
