import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.RichTextEditor

// A toolbar button that turns one attribute on and off over the selection,
// tinted while the selection carries it. The keyboard goes back to the text, so
// what is typed next carries the style.
ToolButton {
    id: button

    required property RichTextController controller
    required property string attribute
    property var value: true
    property string label

    readonly property bool on: button.controller.selectionStyle[button.attribute] === button.value

    implicitWidth: 36
    implicitHeight: 36
    focusPolicy: Qt.NoFocus
    text: button.label
    font.bold: button.attribute === "bold"
    font.italic: button.attribute === "italic"
    font.underline: button.attribute === "underline"
    font.strikeout: button.attribute === "strike"
    palette.buttonText: Theme.colors.GrayText
    background: Rectangle {
        radius: 5
        color: button.on ? Qt.alpha(Theme.colors.SelectedTab, 0.15) : "transparent"
    }
    onClicked: {
        button.controller.toggle(button.attribute, button.value);
        button.controller.focusEditor();
    }
}
