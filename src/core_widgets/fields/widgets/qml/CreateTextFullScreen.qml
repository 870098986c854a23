import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// The editor of a rich-text field: a text box standing in for the rich-text
// editor, with the send button of its toolbar; as a page it has a title bar
// whose close icon asks before unsent changes are dropped.
ColumnLayout {
    id: root

    required property TextEditorSession session
    // The session holds its editor as a plain object; here it is the plain-text one.
    readonly property PlainTextEditor editor: root.session.editor as PlainTextEditor

    spacing: 8

    RowLayout {
        visible: !root.session.embedded
        Layout.fillWidth: true
        ToolButton {
            objectName: "editorClose"
            onClicked: root.session.close()
            contentItem: GlyphIcon {
                name: "close"
                color: Theme.colors.PrimaryText
            }
        }
        Text {
            Layout.fillWidth: true
            text: root.session.title
            font.pixelSize: 17
            font.weight: Font.Medium
            color: Theme.colors.PrimaryText
            elide: Text.ElideRight
        }
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: !root.session.embedded
        Layout.preferredHeight: root.session.embedded ? Math.min(400, Math.max(120, box.implicitHeight)) : -1

        TextArea {
            id: box
            objectName: "editorText"
            text: root.editor.text
            wrapMode: TextEdit.Wrap
            color: Theme.colors.PrimaryText
            font.pixelSize: 15
            background: Rectangle {
                radius: 7
                color: Theme.colors.TextFieldBackground
            }
            onTextChanged: root.editor.edit(text, cursorPosition)
            onCursorPositionChanged: root.editor.edit(text, cursorPosition)
            Connections {
                target: root.editor
                function onChanged() {
                    if (box.cursorPosition !== root.editor.cursorPosition)
                        box.cursorPosition = root.editor.cursorPosition;
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Item {
            Layout.fillWidth: true
        }
        ToolButton {
            objectName: "editorSend"
            onClicked: root.session.send()
            contentItem: GlyphIcon {
                name: "send"
                color: Theme.colors.AccentColor
            }
        }
    }

    Dialog {

        // Shown and gone at once: the field decides when.

        enter: null

        exit: null
        objectName: "editorDiscard"
        parent: Overlay.overlay
        visible: root.session.discardAsked
        modal: true
        anchors.centerIn: parent
        title: "Alert"
        standardButtons: Dialog.Yes | Dialog.Cancel
        onAccepted: root.session.confirmDiscard()
        onRejected: root.session.keepEditing()
        Label {
            text: "Are you sure you want to discard your changes ? "
        }
    }
}
