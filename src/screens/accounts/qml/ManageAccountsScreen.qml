pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Accounts

// "My Accounts": the stored accounts; a tap makes one active, the cancel icon
// deletes one, "+" adds one.
Page {
    id: screen

    property bool canGoBack: false
    property string hostFilter

    objectName: "accountList"
    focus: true
    background: Rectangle {
        color: Theme.colors.Background
    }

    ManageAccountsAdapter {
        id: accounts

        canGoBack: screen.canGoBack
        hostFilter: screen.hostFilter
    }

    Component.onCompleted: accounts.pageShown()
    Keys.onBackPressed: if (!accounts.systemBack()) Qt.quit()

    header: ToolBar {
        objectName: "accountsToolBar"
        // As high as the two title lines need, so neither is cut off.
        contentHeight: Math.max(titles.implicitHeight, back.implicitHeight)
        topPadding: 8
        bottomPadding: 8
        background: Rectangle {
            color: Theme.colors.Background
        }

        ToolButton {
            id: back

            objectName: "accountsBack"
            anchors.verticalCenter: parent.verticalCenter
            visible: accounts.data.showBackButton === true
            contentItem: GlyphIcon {
                name: "back"
                color: Theme.legibleOn(Theme.colors.PrimaryColor, Theme.colors.Background)
            }
            onClicked: accounts.back()
        }
        ColumnLayout {
            id: titles

            anchors.centerIn: parent
            spacing: 2

            Label {
                textFormat: Text.PlainText
                objectName: "accountsTitle"
                Layout.alignment: Qt.AlignHCenter
                text: Texts.text("myAccounts", "My Accounts")
                font.pixelSize: 18
                font.bold: true
                color: Theme.legibleOn(Theme.colors.PrimaryColor, Theme.colors.Background)
            }
            Label {
                textFormat: Text.PlainText
                objectName: "accountsSubtitle"
                Layout.alignment: Qt.AlignHCenter
                text: Texts.text("selectAccount", "Select an account to log in")
                font.pixelSize: 14
                color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.Background)
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: accounts.kind === "Loading"
        running: visible
    }

    Label {
        textFormat: Text.PlainText
        objectName: "accountsError"
        anchors.centerIn: parent
        visible: accounts.kind === "Error"
        text: accounts.data.message ?? ""
        color: Theme.colors.GrayText
    }

    ListView {
        id: list

        objectName: "accountsList"
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 30, 650)
        visible: accounts.kind === "UsersLoaded" || accounts.kind === "SwitchLoading"
        spacing: 18
        clip: true
        model: accounts.data.rows ?? []
        // The last row scrolls clear of the "+" button.
        bottomMargin: 35 + 52.5

        delegate: ManageAccountsItemDesign {
            required property var modelData
            required property int index

            width: list.width
            email: modelData.email
            site: modelData.site
            avatarUrl: modelData.avatarUrl
            switching: modelData.switching
            tapAction: () => accounts.tapRow(index)
            deleteAction: () => accounts.deleteRow(index)
        }
    }

    RoundButton {
        objectName: "addAccount"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 35
        width: 56
        height: 56
        text: "+"
        font.pixelSize: 28
        palette.button: Theme.colors.AccentColor
        palette.buttonText: Theme.readableOn(Theme.colors.AccentColor)
        onClicked: accounts.addAccount()
    }
}
