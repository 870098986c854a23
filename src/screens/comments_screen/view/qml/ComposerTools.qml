import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.RichTextEditor
import Trelliq.Comments

// The comment composer's own buttons in its editor's row: the paper clip, the canned
// responses of a service desk (on a phone only off Cloud, and only its icon there) and
// the device-details box.
RowLayout {
    id: tools

    required property RichTextController controller
    property string issueKey
    property bool serviceDesk: false
    property bool isTablet: false

    spacing: 0

    ComposerToolsAdapter {
        id: adapter

        controller: tools.controller
        issueKey: tools.issueKey
    }

    ToolButton {
        objectName: "attachmentButton"
        implicitWidth: 36
        implicitHeight: 36
        focusPolicy: Qt.NoFocus
        ToolTip.text: Texts.text("insertAttachment", "Insert Attachment")
        contentItem: GlyphIcon {
            name: "paperclip"
            implicitWidth: 19
            implicitHeight: 19
            color: Theme.colors.GrayText
        }
        onClicked: adapter.attach()
    }
    CannedButton {
        visible: tools.serviceDesk && CommentToolbarManager.showsCannedResponses(tools.isTablet, adapter.isCloud)
        compact: !tools.isTablet
        onPressed: adapter.chooseCanned()
    }
    CheckBox {
        objectName: "deviceSpecsBox"
        focusPolicy: Qt.NoFocus
        text: Texts.text("addDeviceSpecs", "Add device specs")
        font.pixelSize: tools.isTablet ? 14 : 12
        checked: adapter.deviceTicked
        onToggled: {
            adapter.setDeviceTicked(checked);
            checked = Qt.binding(() => adapter.deviceTicked);
        }
    }
}
