import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.RichTextEditor

// The text and address of a link. OK writes them in place of the selection,
// or of the whole link the caret stands in; it is enabled only for a text and
// a valid address ("https://" goes before one without a scheme).
Dialog {
    id: dialog

    // Kept inside the window, also on a phone's narrow screen.
    margins: 8

    required property RichTextController controller
    /// The host's texts in the active language, by key (see WritingPage's textKeys); the
    /// English stands in for a key it has not.
    property var texts: ({})

    readonly property string applied: dialog.controller.linkToApply(textField.text, linkField.text)

    objectName: "linkDialog"
    // Shown and gone at once: nothing waits for a transition.
    enter: null
    exit: null
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 32 : 360, 360)
    background: Rectangle {
        color: Theme.colors.Background
        radius: 8
    }
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    function openForSelection() {
        textField.text = dialog.controller.linkDialogText()
        linkField.text = dialog.controller.linkAtSelection()
        dialog.open()
        textField.forceActiveFocus()
    }

    function accept() {
        if (dialog.applied === "")
            return
        dialog.controller.applyLink(textField.text, dialog.applied)
        dialog.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            textFormat: Text.PlainText
            text: dialog.texts.text || "Text"
            font.pixelSize: 15
            color: Theme.colors.GrayText
        }
        TextField {
            id: textField

            objectName: "linkText"
            Layout.fillWidth: true
            placeholderText: "Please enter text for your link"
            placeholderTextColor: Theme.colors.Hint
            onAccepted: linkField.forceActiveFocus()
        }
        Label {
            textFormat: Text.PlainText
            text: dialog.texts.link || "Link"
            font.pixelSize: 15
            color: Theme.colors.GrayText
        }
        TextField {
            id: linkField

            objectName: "linkUrl"
            Layout.fillWidth: true
            placeholderText: "Please enter the link URL"
            placeholderTextColor: Theme.colors.Hint
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
            onAccepted: dialog.accept()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "linkCancel"
                text: dialog.texts.cancel || "Cancel"
                onClicked: dialog.close()
            }
            Button {
                objectName: "linkOk"
                text: "OK"
                enabled: dialog.applied !== ""
                onClicked: dialog.accept()
            }
        }
    }
}
