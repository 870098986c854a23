import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.RichTextEditor

// The editor of a rich-text field: the writing page of the form's toolbar kind
// (the description page or a comment composer), whose send saves the field; as
// a page it has a title bar whose close icon asks before unsent changes are dropped.
ColumnLayout {
    id: root

    required property TextEditorSession session
    // The session holds its editor as a plain object; here it is the rich-text one.
    readonly property RichTextFieldEditor editor: root.session.editor as RichTextFieldEditor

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
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.session.title
            font.pixelSize: 17
            font.weight: Font.Medium
            color: Theme.colors.PrimaryText
            elide: Text.ElideRight
        }
    }

    WritingPage {
        objectName: "fieldWritingPage"
        // A page of its own gives its editor the keyboard; one in the form waits for a tap.
        focus: !root.session.embedded
        Layout.fillWidth: true
        Layout.fillHeight: !root.session.embedded
        Layout.preferredHeight: root.session.embedded ? Math.min(400, Math.max(120, implicitHeight)) : -1
        controller: root.editor.controller
        projectTypeKey: root.session.toolbarKind === "serviceDesk" ? "service_desk" : root.session.toolbarKind
        isTablet: root.session.embedded
        fieldMode: true
        transitionForm: root.session.transitionForm
        fieldInternal: root.session.internalNote
        visibilityValue: root.session.visibility
        hostTools: root.session.tools ? fieldTools : null
        visibilityChoices: root.session.tools ? root.session.tools.visibilityChoices : null
        mentionResults: root.session.tools ? root.session.tools.mentionResults : ({})
        placeholderText: root.session.placeholderText
        normalLabel: root.session.normalLabel
        replyLabel: root.session.replyLabel
        internalLabel: root.session.internalLabel
        internalChoiceLabel: root.session.internalChoiceLabel
        onMentionSearch: word => {
            if (root.session.tools)
                root.session.tools.searchMention(word);
        }
        onSendData: (text, visibility, serviceDesk, reply) => root.session.sendFromToolbar(text, visibility, serviceDesk, reply)
        onReplyToCustomerChosen: reply => root.session.setReplyToCustomer(reply)
        onVisibilityChosen: value => root.session.reportVisibility(value)
    }

    // The writing page's action row builds these buttons; they reach the session through
    // this file's creation context (a bound component fails there in Qt 6.4).
    // qmllint disable unqualified
    Component {
        id: fieldTools

        FieldWritingToolsRow {
            tools: root.session.tools
            isTablet: root.session.embedded
        }
    }
    // qmllint enable unqualified

    Dialog {

        // Shown and gone at once: the field decides when.

        enter: null

        exit: null
        objectName: "editorDiscard"
        parent: Overlay.overlay
        visible: root.session.discardAsked
        modal: true
        anchors.centerIn: parent
        title: root.session.discardTitle
        standardButtons: Dialog.Yes | Dialog.Cancel
        onAccepted: root.session.confirmDiscard()
        onRejected: root.session.keepEditing()
        Component.onCompleted: standardButton(Dialog.Yes).text = root.session.discardConfirm
        Label {
            textFormat: Text.PlainText
            text: root.session.discardMessage
        }
    }
}
