import QtQuick
import QtQuick.Layouts
import Trelliq.RichTextEditor

// The full-page editor of description fields: the editor filling the page,
// with the formatting buttons above it on tablets and below it on phones
// while it has the focus. The host reads the document itself.
ColumnLayout {
    id: page

    required property RichTextController controller
    property bool isTablet: false
    property string normalLabel: "Normal"
    /// The users the host found for the mention being typed, as Jira's user records.
    property var mentionUsers: []

    /// A mention word was typed or changed: the host searches its users.
    signal mentionSearch(string word)

    objectName: "descriptionEditorPage"
    spacing: 0

    EditorFormattingBar {
        Layout.fillWidth: true
        Layout.preferredHeight: page.isTablet ? 36 : 10
        visible: page.isTablet
        mode: "formats"
        controller: page.controller
        onLinkRequested: linkDialog.openForSelection()
        onTableRequested: tableDialog.open()
    }
    MyQuillEditor {
        id: editor

        Layout.fillWidth: true
        Layout.fillHeight: true
        controller: page.controller
        focus: !page.isTablet
        mentionUsers: page.mentionUsers
        onMentionSearch: word => page.mentionSearch(word)
        onLinkRequested: linkDialog.openForSelection()
    }
    ComposerActionRow {
        Layout.fillWidth: true
        visible: page.isTablet || editor.editing
        controller: page.controller
        isTablet: page.isTablet
        showsSend: false
        normalLabel: page.normalLabel
        onLinkRequested: linkDialog.openForSelection()
        onTableRequested: tableDialog.open()
    }
    LinkDialog {
        id: linkDialog

        controller: page.controller
    }
    TableDialog {
        id: tableDialog

        controller: page.controller
        kind: CommentToolbarManager.Description
    }
}
