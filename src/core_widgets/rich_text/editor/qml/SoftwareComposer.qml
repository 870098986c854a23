import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.RichTextEditor

// The writing page of software and business issues: the editor between the
// formatting buttons and the send controls. On send the document goes to the
// host as wiki markup with the visibility ("All Users" when none was chosen).
ColumnLayout {
    id: page

    required property RichTextController controller
    property string visibilityValue: ""
    property bool isEdit: false
    property bool isTablet: false
    /// The page writes a form field rather than a comment.
    property bool fieldMode: false
    /// The host's own buttons, placed in the action row.
    property Component hostTools: null
    /// The roles the comment can be restricted to, offered by the padlock; none, no padlock.
    property VisibilityChoices visibilityChoices: null
    property string placeholderText: "Add Comment Here..."
    property string normalLabel: "Normal Text"
    /// The host's texts in the active language, by key (see WritingPage's textKeys); the
    /// English stands in for a key it has not.
    property var texts: ({})

    readonly property string visibility: CommentToolbarManager.softwareVisibility(page.visibilityValue)

    /// What the host found for the mention being typed: its search, failure or users (MentionResults).
    property var mentionResults: ({})

    signal sendData(string text, string visibility, bool serviceDesk, bool replyToCustomer)
    /// A mention word was typed or changed: the host searches its users.
    signal mentionSearch(string word)
    signal cancelled()
    /// The padlock gave a visibility: the host keeps it and hands it back as `visibilityValue`.
    signal visibilityChosen(string value)

    objectName: "softwareComposer"
    spacing: 0

    EditorFormattingBar {
        Layout.fillWidth: true
        Layout.preferredHeight: page.isTablet ? 36 : 10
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
        Layout.fillHeight: page.fieldMode
        Layout.preferredHeight: implicitHeight
        controller: page.controller
        placeholderText: page.placeholderText
        mentionResults: page.mentionResults
        onMentionSearch: word => page.mentionSearch(word)
        focus: page.fieldMode && !page.isTablet
        onLinkRequested: linkDialog.openForSelection()
        // Control+Enter sends as the send or confirm button does, where the page has one.
        onSendRequested: actions.sendShortcut()
    }
    // The group or role name comes from the site: drawn as plain text, in the theme's red
    // (pure red reads too faintly on either background).
    Row {
        objectName: "restrictionLine"
        Layout.leftMargin: 16
        visible: CommentToolbarManager.showsRestriction(page.visibilityValue, editor.editing)
        Text {
            textFormat: Text.PlainText
            text: "Restricted To "
            color: Theme.colors.GrayText
        }
        Text {
            objectName: "restrictionName"
            textFormat: Text.PlainText
            text: page.visibilityValue
            color: Theme.colors.RedColor
        }
    }
    ComposerActionRow {
        id: actions

        Layout.fillWidth: true
        visible: page.isTablet || editor.editing || actions.held
        controller: page.controller
        isTablet: page.isTablet
        isEdit: page.isEdit
        showsSend: !page.fieldMode || !page.isTablet
        normalLabel: page.normalLabel
        texts: page.texts
        hostTools: page.hostTools
        visibilityChoices: page.visibilityChoices
        onVisibilityChosen: value => page.visibilityChosen(value)
        onLinkRequested: linkDialog.openForSelection()
        onTableRequested: tableDialog.open()
        onSendPressed: page.sendData(page.controller.wikiMarkup, page.visibility, false, false)
        onCancelPressed: page.cancelled()
    }
    LinkDialog {
        id: linkDialog

        controller: page.controller
        texts: page.texts
    }
    TableDialog {
        id: tableDialog

        controller: page.controller
        kind: CommentToolbarManager.Software
    }
}
