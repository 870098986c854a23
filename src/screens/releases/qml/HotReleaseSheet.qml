pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Releases

// The release sheet: the version's name, a note and the release date; Release sends it once.
ColumnLayout {
    id: root

    required property VersionSheet sheet

    objectName: "hotReleaseSheet"
    width: parent ? parent.width : 360
    spacing: 8

    Text {
        textFormat: Text.PlainText
        text: Texts.text("hot_release_title", "Release version")
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.colors.DashboardTitle
    }
    Text {
        textFormat: Text.PlainText
        objectName: "hotReleaseVersionName"
        Layout.fillWidth: true
        text: root.sheet.versionName
        elide: Text.ElideRight
        color: Theme.colors.PrimaryText
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Text {
            text: "\u24D8"
            color: Theme.colors.SecondaryText
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: Texts.text("hot_release_issues_unknown", "Issues linked to this version will be released.")
            color: Theme.colors.SecondaryText
        }
    }
    SheetLabel {
        textFormat: Text.PlainText
        text: Texts.text("release_date", "Release date")
    }
    VersionDateField {
        objectName: "hotReleaseDate"
        Layout.fillWidth: true
        day: root.sheet.releaseDate
        onClicked: root.sheet.openPicker("release")
    }
    SheetButtons {
        Layout.fillWidth: true
        prefix: "hotRelease"
        submitText: Texts.text("confirm_release", "Release")
        onCancelled: root.sheet.cancel()
        onSubmitted: root.sheet.submit()
    }
    VersionDayPicker {
        sheet: root.sheet
    }
}
