import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.RichTextEditor

// The row under the editor: the formatting buttons that the layout puts
// here, and the send controls (send, or cancel and confirm in edit mode).
RowLayout {
    id: row

    required property RichTextController controller
    property bool isTablet: false
    property bool isEdit: false
    property bool showsSend: true
    property string normalLabel: "Normal"
    /// The host's own buttons (attachments, canned responses, device details), after the mention button.
    property Component hostTools: null

    signal linkRequested()
    signal tableRequested()
    signal sendPressed()
    signal cancelPressed()

    implicitHeight: 50
    spacing: 0

    EditorFormattingBar {
        Layout.fillWidth: true
        controller: row.controller
        normalLabel: row.normalLabel
        mode: row.isTablet ? "short" : "all"
        onLinkRequested: row.linkRequested()
        onTableRequested: row.tableRequested()
    }
    ToolButton {
        objectName: "mentionButton"
        implicitWidth: 36
        implicitHeight: 36
        focusPolicy: Qt.NoFocus
        text: "@"
        font.pixelSize: 19
        ToolTip.text: "Insert Assignee"
        onClicked: row.controller.startMention()
    }
    Loader {
        objectName: "hostTools"
        active: row.hostTools !== null
        visible: active
        sourceComponent: row.hostTools
    }
    RoundButton {
        objectName: "cancelButton"
        focusPolicy: Qt.NoFocus
        visible: row.isEdit
        text: "✕"
        palette.button: Theme.colors.RedColor
        palette.buttonText: "white"
        onClicked: row.cancelPressed()
    }
    RoundButton {
        objectName: "sendButton"
        focusPolicy: Qt.NoFocus
        visible: row.isEdit || row.showsSend
        text: row.isEdit ? "✓" : "➤"
        palette.button: row.isEdit ? Theme.colors.AccentColor : "transparent"
        palette.buttonText: row.isEdit ? "white" : Theme.colors.AccentColor
        onClicked: row.sendPressed()
    }
}
