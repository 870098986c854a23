pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.SettingsScreen

// The password page: the current password, the new one and its
// confirmation; a change signs the account out.
Page {
    id: screen

    objectName: "changePassword"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ChangePasswordController {
        id: controller

        objectName: "changePasswordController"
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            ToolButton {
                objectName: "changePasswordBack"
                text: screen.LayoutMirroring.enabled ? "›" : "‹"
                font.pixelSize: 24
                onClicked: controller.back()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Texts.text("changePassword", "Change Password")
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Math.min(screen.width, screen.height) > 600 ? 20 : 18
                font.bold: true
                color: Theme.colors.PrimaryColor
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "changePasswordUpdate"
                Layout.rightMargin: 16
                enabled: !controller.busy
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: Texts.text("update", "UPDATE").toUpperCase()
                    color: Theme.colors.AccentColor
                    font.pixelSize: 16
                }
                onClicked: controller.update(currentField.text, newField.text, confirmField.text)
            }
        }
    }

    // A tap outside the fields closes the keyboard.
    TapHandler {
        onTapped: screen.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        anchors.topMargin: 20
        spacing: 0

        EditProfileTextField {
            id: currentField

            objectName: "currentPassword"
            Layout.fillWidth: true
            hiddenInput: true
            isRequired: true
            label: Texts.text("currentPassword", "Current Password")
        }
        EditProfileTextField {
            id: newField

            objectName: "newPassword"
            Layout.fillWidth: true
            hiddenInput: true
            isRequired: true
            label: Texts.text("newPassword", "New Password")
        }
        EditProfileTextField {
            id: confirmField

            objectName: "confirmPassword"
            Layout.fillWidth: true
            hiddenInput: true
            isRequired: true
            label: Texts.text("confirmPassword", "Confirm Password")
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 50
        }
    }
}
