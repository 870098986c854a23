pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Trelliq.Theme
import Trelliq.RichTextEditor

// The editing area of every writing page: the controller's document in a text
// edit between 50 and 300 high, scrolling beyond. Control+K asks for the link
// dialog (the Control key on every platform, never Command).
FocusScope {
    id: editor

    required property RichTextController controller
    property string placeholderText: ""

    /// The text has the keyboard focus (the phone layouts show their buttons only then).
    readonly property bool editing: edit.activeFocus

    /// The users found for the mention being typed, as Jira's user records; the first four are offered.
    property var mentionUsers: []

    signal linkRequested()
    /// A mention word was typed or changed: the host searches its users (the word may be empty).
    signal mentionSearch(string word)

    readonly property int controlModifier: Qt.platform.os === "osx" || Qt.platform.os === "ios"
        ? Qt.MetaModifier : Qt.ControlModifier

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

            // A tap on a table cell opens that cell's dialog; one on a voice note or a video plays it.
            TapHandler {
                onTapped: (point) => editor.tapAt(point.position.x, point.position.y)
            }

            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_K && (event.modifiers & editor.controlModifier)) {
                    event.accepted = true
                    editor.linkRequested()
                } else if (event.matches(StandardKey.Paste) && editor.controller.pasteClipboardImage()) {
                    event.accepted = true
                }
            }
        }
    }

    Text {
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
        parent: editor.Window.contentItem
        visible: editor.controller.mentionActive && editor.mentionUsers.length > 0
        users: editor.mentionUsers.slice(0, 4)
        isCloud: editor.controller.isCloud
        // At the caret, never further right than 40 % of the window, 50 above it.
        readonly property point caret: edit.mapToItem(parent, edit.cursorRectangle.x, edit.cursorRectangle.y)
        width: parent ? parent.width * 0.6 : 0
        x: parent ? Math.max(0, Math.min(caret.x, parent.width * 0.4)) : 0
        y: Math.max(0, caret.y - 50 - height)
        maximumHeight: parent ? parent.height * 0.4 : 0
        onChosen: (user) => editor.controller.chooseMention(user)
    }

    // A tapped video: its local copy plays here, a tap pauses and plays again;
    // one that cannot play shows its address. The player is made only while
    // the video is open.
    Popup {
        id: video

        property string source: ""
        property string address: ""
        property string failed: ""

        objectName: "editorVideo"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? parent.width * 0.9 : 0
        height: 300
        modal: true
        padding: 0
        background: Rectangle { color: "black"; radius: 10 }
        onClosed: video.source = ""

        Text {
            objectName: "editorVideoFailed"
            anchors.fill: parent
            anchors.margins: 12
            visible: video.failed !== ""
            text: video.failed
            wrapMode: Text.WrapAnywhere
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: "#2196F3"
            font.underline: true
        }
        Loader {
            anchors.fill: parent
            active: video.source !== "" && video.failed === ""
            sourceComponent: Item {
                VideoOutput {
                    id: output

                    anchors.fill: parent
                }
                MediaPlayer {
                    id: player

                    source: video.source
                    videoOutput: output
                    audioOutput: AudioOutput { volume: 1.0 }
                    onErrorOccurred: video.failed = video.address
                    Component.onCompleted: player.play()
                }
                TapHandler {
                    onTapped: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
                }
            }
        }
    }

    Connections {
        target: editor.controller
        function onVideoReady(localFile: string, source: string) {
            video.failed = ""
            video.address = source
            video.source = "file://" + localFile
            video.open()
        }
        function onVideoFailed(source: string) {
            video.failed = source
            video.open()
        }
    }

    CellDialog {
        id: cellDialog

        controller: editor.controller
    }

    function tapAt(x: real, y: real) {
        const near = edit.positionAt(x, y)
        for (const position of [near, near - 1].filter(p => p >= 0)) {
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
