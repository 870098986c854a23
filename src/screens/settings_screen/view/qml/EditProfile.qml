pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.SettingsScreen

// The profile page: the avatar, the name and e-mail address (Data Center
// only), the comment signature, the password that confirms a change, and
// the way to the password page.
Page {
    id: screen

    // Set when the page stands in the settings tab's detail pane.
    property bool isTablet: false

    objectName: "editProfile"
    focus: true
    background: Rectangle {
        color: Theme.colors.Background
    }

    EditProfileController {
        id: controller

        objectName: "editProfileController"
        isTablet: screen.isTablet
    }

    Keys.onBackPressed: controller.systemBack()

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            ToolButton {
                objectName: "editProfileBack"
                text: screen.LayoutMirroring.enabled ? "›" : "‹"
                font.pixelSize: 24
                onClicked: controller.back()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Texts.text("editProfile", "Edit Profile")
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.PrimaryColor
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "editProfileUpdate"
                enabled: !controller.busy
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: Texts.text("update", "UPDATE").toUpperCase()
                    color: Theme.colors.AccentColor
                    font.pixelSize: 16
                }
                onClicked: controller.update(nameField.text, emailField.text, signatureField.text, passwordField.text)
            }
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        contentHeight: column.implicitHeight + 30
        clip: true

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0

            Item {
                Layout.preferredHeight: screen.height * 0.08
            }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                radius: 50
                color: Theme.colors.PrimaryColor

                NetworkImage {
                    anchors.fill: parent
                    round: true
                    url: controller.avatarUrl
                }
            }
            Item {
                Layout.preferredHeight: 30
            }
            EditProfileTextField {
                id: nameField

                objectName: "profileName"
                Layout.fillWidth: true
                visible: !controller.isCloud
                label: Texts.text("username", "Username")
                initialText: controller.displayName
            }
            EditProfileTextField {
                id: emailField

                objectName: "profileEmail"
                Layout.fillWidth: true
                visible: !controller.isCloud
                label: Texts.text("email", "Email")
                initialText: controller.emailAddress
            }
            EditProfileTextField {
                id: signatureField

                objectName: "profileSignature"
                Layout.fillWidth: true
                multiLine: true
                label: Texts.text("signature", "Signature")
                tooltip: Texts.text("signatureTooltip", "Added at the end of the comments you write in the app")
                initialText: controller.signature
            }
            EditProfileTextField {
                id: passwordField

                objectName: "profilePassword"
                Layout.fillWidth: true
                hiddenInput: true
                label: Texts.text("password", "Password")
            }
            Button {
                objectName: "changePasswordButton"
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.preferredHeight: 50
                visible: !controller.isCloud
                background: Rectangle {
                    radius: 4
                    color: Theme.colors.SelectedChip
                }
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: Texts.text("changePassword", "Change Password")
                    color: Theme.colors.AccentColor
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: controller.changePassword()
            }
            Item {
                Layout.preferredHeight: 30
            }
        }
    }
}
