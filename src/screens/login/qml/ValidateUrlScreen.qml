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

// Where every login starts: the site address, then the password path or
// single sign-on.
Page {
    id: screen

    property bool showBackButton: false
    property string baseUrl
    // The user name of the account logged in again.
    property string username

    objectName: "url"

    Component.onCompleted: urlField.text = ValidateUrlAdapter.opened(screen.baseUrl, screen.username)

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
            visible: screen.showBackButton
            text: "‹"
            onClicked: Nav.Navigator.pop()
        }
        SimpleSettingsButton {
            anchors.right: parent.right
        }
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
            text: Texts.text("selectLoginMethod", "Select login method")
        }
        AppFormField {
            id: urlField

            objectName: "urlField"
            Layout.fillWidth: true
            hintText: Texts.text("yourWebsiteUrl", "Your website URL")
            inputMethodHints: Qt.ImhUrlCharactersOnly
            icon: "help"
            iconAction: () => ValidateUrlAdapter.showLoginSteps()
            onEdited: typed => ValidateUrlAdapter.urlEdited(typed)
            fieldEnabled: ValidateUrlAdapter.urlFieldEnabled
            onEditingComplete: ValidateUrlAdapter.done(urlField.text)
        }
        SubmitButton {
            objectName: "urlLoginButton"
            visible: ValidateUrlAdapter.basicLoginShown
            Layout.fillWidth: true
            label: Texts.text("login", "Login")
            loading: ValidateUrlAdapter.kind === "BasicLoading"
            pressAction: () => ValidateUrlAdapter.basicLogin(urlField.text)
        }
        SubmitButton {
            objectName: "ssoButton"
            visible: ValidateUrlAdapter.ssoLoginShown
            Layout.fillWidth: true
            label: Texts.text("ssoLoginUsingWeb", "SSO login using web")
            loading: ValidateUrlAdapter.kind === "SSOLoading"
            pressAction: () => ValidateUrlAdapter.ssoLogin(urlField.text)
        }
        RowLayout {
            objectName: "configureCertificate"
            Layout.alignment: Qt.AlignHCenter

            GlyphIcon {
                objectName: "certificateMark"
                implicitWidth: 18
                implicitHeight: 18
                name: ValidateUrlAdapter.hasCertificate ? "check" : "settings"
                color: ValidateUrlAdapter.hasCertificate ? Theme.legibleOn("green", Theme.colors.Background) : Theme.colors.Hint
            }
            Label {
                textFormat: Text.PlainText
                color: Theme.colors.PrimaryColor
                text: qsTr("Configure client certificate")
            }
            TapHandler {
                onTapped: ValidateUrlAdapter.configureCertificate()
            }
        }
        Label {
            textFormat: Text.PlainText
            color: Theme.colors.PrimaryColor
            objectName: "notAbleToLogin"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.text("notAbleToLogin", "Not able to login?")
            font.underline: true

            TapHandler {
                onTapped: LoginSupport.notAbleToLogin()
            }
        }
    }
}
