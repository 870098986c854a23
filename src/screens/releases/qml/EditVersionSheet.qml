pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Releases

// The edit sheet: the version's name and description; Save sends them once.
ColumnLayout {
    id: root

    required property VersionSheet sheet

    objectName: "editVersionSheet"
    width: parent ? parent.width : 360
    spacing: 8

    Text {
        textFormat: Text.PlainText
        text: Texts.text("edit_version", "Edit version")
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.colors.DashboardTitle
    }
    Text {
        textFormat: Text.PlainText
        text: Texts.text("version_name", "Version name *")
        font.pixelSize: 12
        color: Theme.colors.LightGrayText
    }
    TextField {
        id: name

        objectName: "editVersionName"
        Layout.fillWidth: true
        text: root.sheet.initialName
        placeholderText: Texts.text("start_typing_here", "Start typing here")
        placeholderTextColor: Theme.colors.LightGrayText
        color: Theme.colors.PrimaryText
        background: ReleasesFieldFrame {
            focused: name.activeFocus
        }
    }
    SheetLabel {
        textFormat: Text.PlainText
        text: Texts.text("description", "Description")
    }
    TextArea {
        id: description

        objectName: "editVersionDescription"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(implicitHeight, 84)
        wrapMode: TextEdit.Wrap
        text: root.sheet.initialDescription
        placeholderText: Texts.text("description_optional", "Description (optional)")
        placeholderTextColor: Theme.colors.LightGrayText
        color: Theme.colors.PrimaryText
        background: ReleasesFieldFrame {
            focused: description.activeFocus
        }
    }
    SheetButtons {
        Layout.fillWidth: true
        prefix: "editVersion"
        submitText: Texts.text("save", "Save")
        onCancelled: root.sheet.cancel()
        onSubmitted: root.sheet.submit(name.text, description.text)
    }
}
