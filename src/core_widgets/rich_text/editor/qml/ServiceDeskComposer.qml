import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.RichTextEditor

// The writing page of service-desk issues. Its send button opens a menu:
// reply to the customer or add an internal note. A page writing a form field
// on a tablet hands every change of the text on at once; the host waits for
// the typing to pause.
ColumnLayout {
    id: page

    required property RichTextController controller
    property string visibilityValue: ""
    property bool isEdit: false
    property bool isTablet: false
    property bool fieldMode: false
    /// The host's own buttons, placed in the action row.
    property Component hostTools: null
    /// The field is marked internal; a transition form on a tablet shows the choice.
    property bool fieldInternal: false
    property bool transitionForm: false
    property string placeholderText: "Add Comment Here..."
    property string normalLabel: "Normal Text"
    /// The host's texts in the active language, by key (see WritingPage's textKeys); the
    /// English stands in for a key it has not.
    property var texts: ({})
    property string replyLabel: "Reply to customer"
    property string internalChoiceLabel: "Internal"
    property string internalLabel: "Add internal note"

    readonly property bool followsTyping: page.fieldMode && page.isTablet

    /// What the host found for the mention being typed: its search, failure or users (MentionResults).
    property var mentionResults: ({})

    signal sendData(string text, string visibility, bool serviceDesk, bool replyToCustomer)
    /// A mention word was typed or changed: the host searches its users.
    signal mentionSearch(string word)
    signal cancelled()
    signal replyToCustomerChosen(bool replyToCustomer)

    objectName: "serviceDeskComposer"
    spacing: 0

    function send(replyToCustomer: bool) {
        sendMenu.close()
        page.sendData(page.controller.wikiMarkup, page.visibilityValue, true, replyToCustomer)
    }

    Connections {
        target: page.controller
        enabled: page.followsTyping
        function onDocumentChanged() {
            page.sendData(page.controller.wikiMarkup, page.visibilityValue, true, !page.fieldInternal)
        }
    }

    RowLayout {
        objectName: "replyChoice"
        visible: page.fieldMode && page.transitionForm && page.isTablet
        Layout.leftMargin: 8

        Button {
            objectName: "replySegment"
            text: page.replyLabel
            checkable: true
            checked: !page.fieldInternal
            onClicked: page.replyToCustomerChosen(true)
        }
        Button {
            objectName: "internalSegment"
            text: page.internalChoiceLabel
            checkable: true
            checked: page.fieldInternal
            onClicked: page.replyToCustomerChosen(false)
        }
    }
    EditorFormattingBar {
        Layout.fillWidth: true
        Layout.preferredHeight: page.isTablet ? 36 : 10
        visible: page.isTablet
        mode: "formats"
        controller: page.controller
        texts: page.texts
        dividerAfterPalette: true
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
        // A form field's page of its own on a phone writes at once.
        focus: page.fieldMode && !page.isTablet
        onLinkRequested: linkDialog.openForSelection()
        // Control+Enter opens the reply-or-note menu, as the send button does.
        onSendRequested: actions.sendShortcut()
    }
    ComposerActionRow {
        id: actions

        Layout.fillWidth: true
        visible: page.isTablet || editor.editing || sendMenu.visible || actions.held
        controller: page.controller
        isTablet: page.isTablet
        isEdit: page.isEdit
        showsSend: !page.followsTyping
        normalLabel: page.normalLabel
        texts: page.texts
        tableInShort: true
        hostTools: page.hostTools
        onLinkRequested: linkDialog.openForSelection()
        onTableRequested: tableDialog.open()
        // An empty document opens no menu.
        onSendPressed: {
            if (!page.controller.isEmpty)
                sendMenu.visible ? sendMenu.close() : sendMenu.open()
        }
        onCancelPressed: page.cancelled()

        Menu {
            id: sendMenu

            // Kept inside the window, also on a phone's narrow screen.
            margins: 8

            objectName: "sendMenu"
            // Shown and gone at once: nothing waits for a transition.
            enter: null
            exit: null
            y: -height
            x: actions.width - width

            MenuItem {
                objectName: "replyToCustomer"
                text: page.replyLabel
                onTriggered: page.send(true)
            }
            MenuItem {
                objectName: "addInternalNote"
                text: page.internalLabel
                onTriggered: page.send(false)
            }
        }
    }
    LinkDialog {
        id: linkDialog

        controller: page.controller
        texts: page.texts
    }
    TableDialog {
        id: tableDialog

        controller: page.controller
        kind: CommentToolbarManager.ServiceDesk
    }
}
