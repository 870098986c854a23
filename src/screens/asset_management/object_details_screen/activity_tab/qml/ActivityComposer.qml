import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization

// The comment composer: collapsed to one line at the bottom, expanded while it has the focus;
// the send button sends the text as typed.
Rectangle {
    id: composer

    property string text
    property bool sending: false

    signal edited(string text)
    signal send()

    readonly property bool expanded: field.activeFocus

    objectName: "objectActivityComposer"
    implicitHeight: composer.expanded ? 200 : 60
    color: Theme.colors.Background
    border.color: Theme.colors.ShimmerBg

    TextArea {
        id: field

        objectName: "objectActivityComposerField"
        anchors.left: parent.left
        anchors.right: expand.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: composer.expanded ? 8 : 15
        anchors.topMargin: composer.expanded ? 30 : 4
        wrapMode: TextEdit.Wrap
        placeholderText: Texts.text("addComment", "Add comment here ...")
        placeholderTextColor: Theme.colors.GrayText
        text: composer.text
        onTextChanged: {
            if (text !== composer.text)
                composer.edited(text)
        }
    }
    ToolButton {
        id: expand

        objectName: "objectActivityComposerExpand"
        anchors.right: sendButton.left
        focusPolicy: Qt.NoFocus
        anchors.top: parent.top
        text: composer.expanded ? "\u2198" : "\u2196"
        onClicked: {
            if (composer.expanded)
                composer.forceActiveFocus()
            else
                field.forceActiveFocus()
        }
    }
    RoundButton {
        id: sendButton

        objectName: "objectActivityComposerSend"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        enabled: !composer.sending
        // Keeps the field's focus, so that the panel stays open under the finger.
        focusPolicy: Qt.NoFocus
        text: "\u27a4"
        palette.button: Theme.colors.AccentColor
        palette.buttonText: "white"
        onClicked: composer.send()
    }
}
