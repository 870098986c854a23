pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.SettingsScreen

// The settings tab's start pane: nothing before the first state, the one
// failure text, or the header, its buttons and the rows.
Item {
    id: list

    required property SettingsAdapter settings

    objectName: "settingsList"

    Label {
        objectName: "settingsError"
        anchors.centerIn: parent
        visible: list.settings.kind === "Error"
        textFormat: Text.PlainText
        text: Texts.text("requestTimeout", "Request timeout")
        color: Theme.colors.GrayText
        font.pixelSize: 16
    }

    Flickable {
        id: flick

        objectName: "settingsRows"
        visible: list.settings.kind === "Done"
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        contentHeight: column.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: list.settings.tablet ? Math.min(flick.width, 400) : flick.width
            spacing: 0

            Item {
                Layout.preferredHeight: 28
            }
            SettingsHeader {
                Layout.fillWidth: true
                account: list.settings.data
                avatarSize: list.settings.tablet ? 100 : 70
            }
            RowLayout {
                Layout.topMargin: 12
                Layout.bottomMargin: 20
                spacing: 15

                SettingsChip {
                    objectName: "editProfileButton"
                    text: Texts.text("editProfile", "Edit Profile")
                    onClicked: list.settings.editProfile()
                }
                SettingsChip {
                    objectName: "manageAccountsButton"
                    text: Texts.text("manageAccount", "Manage Accounts")
                    onClicked: list.settings.manageAccounts()
                }
            }
            Repeater {
                model: list.settings.rows

                SingleSettingsRow {
                    required property int index

                    Layout.fillWidth: true
                    tapAction: () => list.settings.tap(index)
                }
            }
        }
    }
}
