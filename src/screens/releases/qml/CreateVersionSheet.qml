pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Releases

// The create sheet: name, description, start and release dates; Create sends
// the version once (a blank name sends nothing and the sheet stays), and the
// sheet closes once the site made it, or shows why it did not.
ColumnLayout {
    id: root

    required property VersionSheet sheet

    objectName: "createVersionSheet"
    width: parent ? parent.width : 360
    spacing: 8

    Text {
        textFormat: Text.PlainText
        text: Texts.text("create_version", "Create version")
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.colors.DashboardTitle
    }
    RowLayout {
        spacing: 0
        SheetLabel {
            text: Texts.text("version_name", "Version name")
        }
        SheetLabel {
            text: " *"
            color: Theme.legibleOn(Theme.colors.RedColor, Theme.colors.BottomSheetBackground)
        }
    }
    TextField {
        id: name

        objectName: "createVersionName"
        Layout.fillWidth: true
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

        objectName: "createVersionDescription"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(implicitHeight, 84)
        wrapMode: TextEdit.Wrap
        placeholderText: Texts.text("description_optional", "Description (optional)")
        placeholderTextColor: Theme.colors.LightGrayText
        color: Theme.colors.PrimaryText
        background: ReleasesFieldFrame {
            focused: description.activeFocus
        }
    }
    SheetLabel {
        textFormat: Text.PlainText
        text: Texts.text("start_date", "Start date")
    }
    VersionDateField {
        objectName: "createVersionStart"
        Layout.fillWidth: true
        day: root.sheet.startDate
        onClicked: root.sheet.openPicker("start")
    }
    SheetLabel {
        textFormat: Text.PlainText
        text: Texts.text("release_date", "Release date")
    }
    VersionDateField {
        objectName: "createVersionRelease"
        Layout.fillWidth: true
        day: root.sheet.releaseDate
        onClicked: root.sheet.openPicker("release")
    }
    // The site's message when it refused the create; the form keeps what was typed.
    Label {
        objectName: "createVersionError"
        Layout.fillWidth: true
        visible: root.sheet.error !== ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.sheet.error
        color: Theme.legibleOn(Theme.colors.ErrorText, Theme.colors.BottomSheetBackground)
    }
    SheetButtons {
        Layout.fillWidth: true
        enabled: !root.sheet.sending
        prefix: "createVersion"
        submitText: Texts.text("create", "Create")
        onCancelled: root.sheet.cancel()
        onSubmitted: root.sheet.submit(name.text, description.text)
    }
    VersionDayPicker {
        sheet: root.sheet
    }
}
