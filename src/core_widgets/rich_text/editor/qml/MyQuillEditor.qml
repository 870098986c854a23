pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.RichTextEditor

// The editing area of every writing page: the controller's document in a text
// edit between 50 and 300 high, scrolling beyond. Control+B, I and U style the
// selection, Control+K asks for the link dialog and Control+Enter sends.
FocusScope {
    id: editor

    required property RichTextController controller
    property string placeholderText: ""

    /// The text has the keyboard focus (the phone layouts show their buttons only then).
    readonly property bool editing: edit.activeFocus

    /// What the host found for the mention being typed (MentionResults): while its search runs a
    /// spinner, a failure's own words, or the users found.
    property var mentionResults: ({})

    signal linkRequested()
    /// Control+Enter: the page sends as its send control does.
    signal sendRequested()
    /// A mention word was typed or changed: the host searches its users (the word may be empty).
    signal mentionSearch(string word)

    /// Where the mention panel lies: over the popup the editor is shown in (a form field's
    /// page), which covers the window's own items, else over the window.
    function panelHost(): Item {
        const overlay = editor.Overlay.overlay;
        for (let item = editor; overlay && item; item = item.parent) {
            if (item.parent === overlay)
                return item;
        }
        return editor.Window.contentItem;
    }

    implicitHeight: Math.min(300, Math.max(50, edit.implicitHeight))

    Flickable {
        id: flick

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        contentWidth: width
        contentHeight: edit.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: edit

            objectName: "editorText"
            width: flick.width
            // At least the editor's height: a tap below the written lines is still on the text.
            height: Math.max(implicitHeight, flick.height)
            topPadding: 4
            bottomPadding: 4
            leftPadding: 8
            rightPadding: 8
            focus: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            persistentSelection: true
            font.pixelSize: 16
            color: Theme.colors.GrayText
            selectionColor: Theme.colors.SelectedChip
            selectedTextColor: Theme.colors.GrayText

            Component.onCompleted: editor.controller.textDocument = edit.textDocument
            onCursorPositionChanged: editor.passSelection()
            onSelectionStartChanged: editor.passSelection()
            onSelectionEndChanged: editor.passSelection()

            // A tap on a table cell opens that cell's dialog; one on a voice note plays it, one on a YouTube link opens it.
            TapHandler {
                onTapped: (point) => editor.tapAt(point.position.x, point.position.y)
            }

            // Each video plays inline, its player laid over the video's place in the text.
            Repeater {
                model: editor.controller.videoEmbeds

                VideoEmbedPlayer {
                    required property var modelData
                    // Placed again whenever the text is laid out anew; the text may
                    // not hold a new document yet while its list already does.
                    readonly property rect place: {
                        edit.contentHeight
                        edit.width
                        return modelData.position < edit.length ? edit.positionToRectangle(modelData.position)
                                                                 : Qt.rect(0, 0, 0, 0)
                    }

                    controller: editor.controller
                    embed: modelData
                    x: place.x
                    y: place.y
                }
            }

            Keys.onPressed: (event) => {
                const action = editor.controller.keyShortcut(event.key, event.modifiers)
                if (action !== "") {
                    event.accepted = true
                    if (action === "link")
                        editor.linkRequested()
                    else if (action === "send")
                        editor.sendRequested()
                } else if (event.matches(StandardKey.Paste) && editor.controller.pasteClipboardImage()) {
                    event.accepted = true
                }
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "editorPlaceholder"
        x: 16
        y: 4
        visible: editor.placeholderText !== "" && editor.controller.isEmpty
        text: editor.placeholderText
        font.pixelSize: 14
        color: Theme.colors.LightGrayText
    }

    Connections {
        target: editor.controller
        function onSelectionRestored(start: int, end: int) {
            edit.select(start, end)
        }
        function onFocusRequested() {
            edit.forceActiveFocus()
        }
        function onMentionChanged() {
            if (editor.controller.mentionActive)
                editor.mentionSearch(editor.controller.mentionWord)
        }
    }

    MentionPanel {
        objectName: "mentionPanel"
        parent: editor.panelHost()
        z: 1
        visible: editor.controller.mentionActive && editor.mentionResults.offered === true
        results: editor.mentionResults
        isCloud: editor.controller.isCloud
        // At the caret, never further right than 40 % of the window, 50 above it.
        readonly property point caret: edit.mapToItem(parent, edit.cursorRectangle.x, edit.cursorRectangle.y)
        width: parent ? parent.width * 0.6 : 0
        x: parent ? Math.max(0, Math.min(caret.x, parent.width * 0.4)) : 0
        y: Math.max(0, caret.y - 50 - height)
        maximumHeight: parent ? parent.height * 0.4 : 0
        onChosen: (user) => editor.controller.chooseMention(user)
    }

    // Words stored in Jira's default colour, a dark navy, are drawn in the text's colour on the dark theme.
    Binding {
        target: editor.controller
        property: "dark"
        value: Theme.dark
    }

    CellDialog {
        id: cellDialog

        controller: editor.controller
    }

    function tapAt(x: real, y: real) {
        const near = edit.positionAt(x, y)
        for (const position of [near, near - 1].filter(p => p >= 0)) {
            // A video's own player takes its taps.
            if (editor.controller.videoEmbeds.some(video => video.position === position))
                continue
            const corner = edit.positionToRectangle(position)
            if (x >= corner.x && editor.controller.tapEmbedAt(position))
                return
            const cell = editor.controller.tableCellAt(position, x - corner.x, y - corner.y)
            if (cell.row !== undefined) {
                cellDialog.edit(position, cell)
                return
            }
        }
    }

    function passSelection() {
        const extent = edit.cursorPosition
        const base = extent === edit.selectionStart ? edit.selectionEnd : edit.selectionStart
        editor.controller.select(base, extent)
    }
}
