pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// The writing area under the comments: the text, the reply-to-customer choice of a service
// desk and the send button. The rich-text editor takes this place once it lands.
ColumnLayout {
    id: composer

    property bool serviceDesk: false
    property string issueKey
    property string visibility

    signal visibilityChosen(string value)

    signal sendRequested(string text, bool replyToCustomer)

    function clear(): void {
        editor.text = "";
        editor.focus = false;
    }
    function focusEditor(): void {
        editor.forceActiveFocus();
    }

    spacing: 4

    TextArea {
        id: editor

        objectName: "composerText"
        Layout.fillWidth: true
        Layout.maximumHeight: 200
        wrapMode: TextEdit.Wrap
        placeholderText: Texts.text("addComment", "Add a comment")
        color: Theme.colors.PrimaryText
    }
    RowLayout {
        Layout.fillWidth: true

        VisibilityButton {
            visible: !composer.serviceDesk
            issueKey: composer.issueKey
            onChosen: value => composer.visibilityChosen(value)
        }
        Label {
            objectName: "composerVisibility"
            visible: !composer.serviceDesk && text.length > 0
            text: composer.visibility
            color: Theme.colors.GrayText
        }
        CheckBox {
            id: reply

            objectName: "composerReply"
            visible: composer.serviceDesk
            text: Texts.text("replyToCustomer", "Reply to customer")
        }
        Item {
            Layout.fillWidth: true
        }
        ToolButton {
            objectName: "composerSend"
            contentItem: GlyphIcon {
                name: "send"
                color: Theme.colors.AccentColor
            }
            onClicked: composer.sendRequested(editor.text, reply.checked)
        }
    }
}
