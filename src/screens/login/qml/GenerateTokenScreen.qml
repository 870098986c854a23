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

// The token login: e-mail and API token on Cloud, user name and personal
// access token on Data Center (opened with the account's `baseUrl` when the
// site refused its token).
Page {
    id: screen

    property string baseUrl
    property string siteUrl: baseUrl
    property string customDomainUrl
    property bool personalAccessToken: baseUrl !== ""
    property string name

    objectName: "generateToken"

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
        GenerateTokenAdapter.login(screen.siteUrl, nameField.text, tokenField.text, screen.personalAccessToken,
                                   screen.customDomainUrl);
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
            id: nameField

            objectName: "nameField"
            Layout.fillWidth: true
            text: screen.name
            hintText: screen.personalAccessToken ? Texts.text("username", "Username") : Texts.text("email", "Email")
            icon: "person"
        }
        AppFormField {
            id: tokenField

            objectName: "tokenField"
            Layout.fillWidth: true
            hintText: Texts.text("token", "Token")
            hiddenText: true
            icon: "key"
            onEditingComplete: screen.login()
        }
        Label {
            color: Theme.colors.AccentColor
            Layout.alignment: Qt.AlignRight
            text: "<u>" + Texts.text("generateToken", "") + "</u>"
            textFormat: Text.StyledText
            MouseArea {
                anchors.fill: parent
                onClicked: GenerateTokenAdapter.openTokenPage(screen.siteUrl, nameField.text, screen.personalAccessToken)
            }
        }
        SubmitButton {
            objectName: "tokenLoginButton"
            Layout.fillWidth: true
            label: Texts.text("loginButton", "Login")
            textSize: 16
            loading: GenerateTokenAdapter.kind === "Loading"
            pressAction: () => screen.login()
        }
        Label {
            textFormat: Text.PlainText
            color: Theme.colors.PrimaryColor
            objectName: "howToGenerateATokenAndLogin"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.text("howToGenerateATokenAndLogin", "How to generate a token and login?")
            font.underline: true
            font.pixelSize: 14

            TapHandler {
                onTapped: GenerateTokenAdapter.showTokenHelp()
            }
        }
    }
}
