pragma ComponentBehavior: Bound
import QtQuick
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

    signal linkRequested()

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

            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_K && (event.modifiers & editor.controlModifier)) {
                    event.accepted = true
                    editor.linkRequested()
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
    }

    function passSelection() {
        const extent = edit.cursorPosition
        const base = extent === edit.selectionStart ? edit.selectionEnd : edit.selectionStart
        editor.controller.select(base, extent)
    }
}
