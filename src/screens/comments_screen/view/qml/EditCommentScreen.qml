pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization

// Changes an existing comment: its text in a plain area (the rich-text editor takes this
// place once it lands), then save or cancel.
ColumnLayout {
    id: editor

    property string initialText
    property bool serviceDesk: false

    signal saved(string text, bool replyToCustomer)
    signal cancelled()

    // The comment's text, the cursor after its end.
    function reset(): void {
        area.text = editor.initialText;
        area.cursorPosition = area.length;
        area.forceActiveFocus();
    }

    spacing: 4
    onVisibleChanged: if (visible) editor.reset()
    onInitialTextChanged: if (visible) editor.reset()

    TextArea {
        id: area

        objectName: "editText"
        Layout.fillWidth: true
        Layout.maximumHeight: 500
        wrapMode: TextEdit.Wrap
        color: Theme.colors.PrimaryText
    }
    RowLayout {
        Layout.fillWidth: true

        CheckBox {
            id: reply

            objectName: "editReply"
            visible: editor.serviceDesk
            text: Texts.text("replyToCustomer", "Reply to customer")
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "editCancel"
            flat: true
            text: Texts.text("cancel", "Cancel")
            onClicked: editor.cancelled()
        }
        Button {
            objectName: "editSave"
            text: Texts.text("save", "Save")
            onClicked: editor.saved(area.text, reply.checked)
        }
    }
}
