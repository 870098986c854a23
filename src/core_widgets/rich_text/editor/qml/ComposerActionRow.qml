import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.RichTextEditor

// The row under the editor: the formatting buttons that the layout puts
// here, and the send controls (send, or cancel and confirm in edit mode). Where
// the controls would leave the formatting buttons less than six buttons' room (a
// phone in edit mode, or with the host's buttons), the formatting buttons take a
// line of their own above them.
GridLayout {
    id: row

    required property RichTextController controller
    property bool isTablet: false
    property bool isEdit: false
    property bool showsSend: true
    property string normalLabel: "Normal"
    property bool tableInShort: false
    /// The host's texts in the active language, by key (see WritingPage's textKeys); the
    /// English stands in for a key it has not.
    property var texts: ({})
    /// The host's own buttons (attachments, canned responses, device details), after the mention button.
    property Component hostTools: null
    /// The roles a comment can be restricted to: the padlock after the mention button; none, no padlock.
    property VisibilityChoices visibilityChoices: null

    /// A button of the row is held down: the row stays shown until the press ends,
    /// also when the press takes the focus from the editor.
    readonly property bool held: sendButton.pressed || cancelButton.pressed || formats.pressing || mentionButton.pressed
        || hostPress.active
    /// The row ends in a send or confirm button.
    readonly property bool offersSend: row.isEdit || row.showsSend

    signal linkRequested()
    signal tableRequested()
    signal sendPressed()
    signal cancelPressed()
    /// The padlock's list gave a visibility: "All Users" or a role name.
    signal visibilityChosen(string value)

    /// Control+Enter in the editor: what the send or confirm button does, where the row has one.
    function sendShortcut(): void {
        if (row.offersSend)
            row.sendPressed();
    }

    /// The formatting buttons lie on a line of their own, above the other controls.
    readonly property bool formatsApart: !row.isTablet && row.width - controls.implicitWidth < 6 * 36

    implicitHeight: row.formatsApart ? 86 : 50
    columns: row.formatsApart ? 1 : 2
    rowSpacing: 0
    columnSpacing: 0

    EditorFormattingBar {
        id: formats

        objectName: "rowFormattingBar"
        Layout.fillWidth: true
        controller: row.controller
        normalLabel: row.normalLabel
        mode: row.isTablet ? "short" : "all"
        tableInShort: row.tableInShort
        texts: row.texts
        onLinkRequested: row.linkRequested()
        onTableRequested: row.tableRequested()
    }
    RowLayout {
        id: controls

        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 0

        ToolButton {
            id: mentionButton

            objectName: "mentionButton"
            Layout.minimumWidth: implicitWidth
            implicitWidth: 36
            implicitHeight: 36
            focusPolicy: Qt.NoFocus
            text: "@"
            font.pixelSize: 19
            palette.buttonText: Theme.colors.GrayText
            ToolTip.text: row.texts.insertAssignee || "Insert Assignee"
            onClicked: row.controller.startMention()
        }
        // Shown while the host offers roles.
        VisibilityButton {
            visible: row.visibilityChoices !== null
            choices: row.visibilityChoices
            onChosen: value => row.visibilityChosen(value)
        }
        Loader {
            objectName: "hostTools"
            active: row.hostTools !== null
            visible: active
            sourceComponent: row.hostTools

            // Above the host's buttons: watches each press without taking it from them.
            Item {
                anchors.fill: parent
                z: 1

                PointHandler {
                    id: hostPress
                }
            }
        }
        RoundButton {
            id: cancelButton

            objectName: "cancelButton"
            focusPolicy: Qt.NoFocus
            visible: row.isEdit
            // Never squeezed by the formatting bar, which scrolls instead.
            Layout.minimumWidth: implicitWidth
            // A fill of its own: the style's raised one needs a GPU.
            background: Rectangle {
                radius: width / 2
                color: Theme.legibleOn(Theme.colors.RedColor, "white")
            }
            contentItem: GlyphIcon {
                name: "close"
                color: "white"
            }
            onClicked: row.cancelPressed()
        }
        RoundButton {
            id: sendButton

            objectName: "sendButton"
            focusPolicy: Qt.NoFocus
            visible: row.offersSend
            Layout.minimumWidth: implicitWidth
            background: Rectangle {
                radius: width / 2
                color: row.isEdit ? Theme.legibleOn(Theme.colors.AccentColor, "white") : "transparent"
            }
            contentItem: GlyphIcon {
                name: row.isEdit ? "check" : "send"
                color: row.isEdit ? "white" : Theme.colors.AccentColor
            }
            onClicked: row.sendPressed()
        }
    }
}
