pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// The signed-in account at the top of the settings: its avatar in a circle,
// the name, and below it the e-mail address, the site and the time zone.
RowLayout {
    id: header

    // The tab's state data: displayName, emailAddress, site, timeZone, avatarUrl.
    required property var account
    required property real avatarSize

    objectName: "settingsHeader"
    spacing: 10

    Rectangle {
        Layout.preferredWidth: header.avatarSize
        Layout.preferredHeight: header.avatarSize
        radius: width / 2
        color: Theme.colors.PrimaryColor

        NetworkImage {
            objectName: "settingsAvatar"
            anchors.fill: parent
            round: true
            url: header.account.avatarUrl ?? ""
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label {
            objectName: "settingsName"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: header.account.displayName ?? ""
            elide: Text.ElideRight
            color: Theme.colors.GrayText
            font.pixelSize: 20
        }
        SettingsHeaderLine {
            objectName: "settingsEmail"
            text: header.account.emailAddress ?? ""
        }
        SettingsHeaderLine {
            objectName: "settingsSite"
            text: header.account.site ?? ""
        }
        SettingsHeaderLine {
            objectName: "settingsTimeZone"
            text: header.account.timeZone ?? ""
        }
    }
}
