pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.CoreWidgets
import Trelliq.Theme
import Trelliq.Navigation as Nav
import Trelliq.Localization
import Trelliq.Login
import Trelliq.AppUtil

// The password login of a Data Center site.
Page {
    id: screen

    property string siteUrl
    property string username

    objectName: "credentials"

    Component.onCompleted: CredentialsAdapter.opened()

    background: Rectangle {
        color: Theme.colors.Background
    }

    header: ToolBar {
        // The bar is the page's colour, so its buttons take the page's text
        // colour rather than the style's one for a coloured bar.
        Material.foreground: Theme.colors.PrimaryText
        background: Rectangle {
            color: Theme.colors.Background
        }
        ToolButton {
            text: "‹"
            onClicked: Nav.Navigator.pop()
        }
        SimpleSettingsButton {
            anchors.right: parent.right
        }
    }

    function login(): void {
        CredentialsAdapter.login(usernameField.text, passwordField.text, screen.siteUrl);
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 100, 600)
        spacing: 12

        Label {
            textFormat: Text.PlainText
            color: Theme.colors.PrimaryColor
            Layout.alignment: Qt.AlignHCenter
            text: Texts.text("login", "Login")
            font.pixelSize: 28
        }
        Label {
            textFormat: Text.PlainText
            color: Theme.colors.PrimaryColor
            Layout.alignment: Qt.AlignHCenter
            text: Texts.text("loginDetails", "Login details")
        }
        AppFormField {
            id: usernameField

            objectName: "usernameField"
            Layout.fillWidth: true
            text: screen.username
            hintText: Texts.text("username", "Username")
            icon: "person"
        }
        AppFormField {
            id: passwordField

            objectName: "passwordField"
            Layout.fillWidth: true
            hintText: Texts.text("password", "Password")
            hiddenText: true
            icon: "eyeOff"
            alternateIcon: "eye"
            onEditingComplete: screen.login()
        }
        SubmitButton {
            objectName: "credentialsLoginButton"
            Layout.fillWidth: true
            label: Texts.text("login", "Login")
            textSize: 16
            loading: CredentialsAdapter.kind === "Loading"
            pressAction: () => screen.login()
        }
        Label {
            textFormat: Text.PlainText
            color: Theme.colors.PrimaryColor
            objectName: "howToLogin"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.text("howToLogin", "How to login?")
            font.underline: true
            font.pixelSize: 14

            TapHandler {
                onTapped: CredentialsAdapter.howToLogin()
            }
        }
    }
}
