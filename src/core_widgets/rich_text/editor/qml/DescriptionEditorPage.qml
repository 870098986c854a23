import QtQuick
import QtQuick.Layouts
import Trelliq.RichTextEditor

// The full-page editor of description fields: the editor filling the page,
// with the formatting buttons above it on tablets and below it on phones
// while it has the focus. On tablets the host follows the document itself;
// on phones the bar's send hands it the document as Markdown.
ColumnLayout {
    id: page

    required property RichTextController controller
    property bool isTablet: false
    property string normalLabel: "Normal Text"
    /// The host's texts in the active language, by key (see WritingPage's textKeys); the
    /// English stands in for a key it has not.
    property var texts: ({})
    /// Passed on with the send as it was given.
    property string visibilityValue: ""
    /// What the host found for the mention being typed: its search, failure or users (MentionResults).
    property var mentionResults: ({})
    /// The host's own buttons (attachments, device details), after the mention button.
    property Component hostTools: null

    /// A mention word was typed or changed: the host searches its users.
    signal mentionSearch(string word)
    /// The phone send: the document as Markdown; there is no reply choice.
    signal sendData(string text, string visibility, bool serviceDesk, bool replyToCustomer)

    objectName: "descriptionEditorPage"
    spacing: 0

    Item {
        Layout.preferredHeight: 10
        visible: !page.isTablet
    }
    EditorFormattingBar {
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        visible: page.isTablet
        mode: "formats"
        controller: page.controller
        texts: page.texts
        onLinkRequested: linkDialog.openForSelection()
        onTableRequested: tableDialog.open()
    }
    MyQuillEditor {
        id: editor

        Layout.fillWidth: true
        Layout.fillHeight: true
        controller: page.controller
        focus: !page.isTablet
        mentionResults: page.mentionResults
        onMentionSearch: word => page.mentionSearch(word)
        onLinkRequested: linkDialog.openForSelection()
        // Control+Enter is the phone's send; on tablets the host follows the document itself.
        onSendRequested: actions.sendShortcut()
    }
    ComposerActionRow {
        id: actions

        Layout.fillWidth: true
        visible: page.isTablet || editor.editing || actions.held
        controller: page.controller
        isTablet: page.isTablet
        showsSend: !page.isTablet
        normalLabel: page.normalLabel
        texts: page.texts
        hostTools: page.hostTools
        onLinkRequested: linkDialog.openForSelection()
        onTableRequested: tableDialog.open()
        onSendPressed: page.sendData(page.controller.markdown(), page.visibilityValue, true, false)
    }
    LinkDialog {
        id: linkDialog

        controller: page.controller
        texts: page.texts
    }
    TableDialog {
        id: tableDialog

        controller: page.controller
        kind: CommentToolbarManager.Description
    }
}
