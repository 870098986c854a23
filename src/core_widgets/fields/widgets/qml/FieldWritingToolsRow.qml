import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// A rich-text field's own buttons in its editor's row: the paper clip where the form takes
// files with it, and the device-details box. Neither takes the focus from the editor.
RowLayout {
    id: row

    required property FieldWritingTools tools
    property bool isTablet: false

    spacing: 0

    ToolButton {
        objectName: "fieldAttachmentButton"
        visible: row.tools.attachmentOffered
        implicitWidth: 36
        implicitHeight: 36
        focusPolicy: Qt.NoFocus
        ToolTip.text: row.tools.attachmentTip
        contentItem: GlyphIcon {
            name: "paperclip"
            implicitWidth: 19
            implicitHeight: 19
            color: Theme.colors.GrayText
        }
        onClicked: row.tools.attach()
    }
    CheckBox {
        objectName: "fieldDeviceSpecsBox"
        focusPolicy: Qt.NoFocus
        text: row.tools.deviceLabel
        font.pixelSize: row.isTablet ? 14 : 12
        checked: row.tools.deviceTicked
        onToggled: {
            row.tools.setDeviceTicked(checked);
            checked = Qt.binding(() => row.tools.deviceTicked);
        }
    }
}
