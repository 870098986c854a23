pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme as T
import Trelliq.Updates as Updates

// The pending updates: the app card and the add-on card. As the required
// variant it is the only page, so it has no way back.
Page {
    id: screen

    required property string screenTitle
    required property bool isRequired
    required property string whatsNewLabel
    required property var appCard
    required property var addonCard

    objectName: "updateScreen"

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 16
                text: screen.screenTitle
                font.pointSize: 18
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "whatsNewButton"
                text: screen.whatsNewLabel
                palette.buttonText: T.Theme.colors.DarkMain
                onClicked: Updates.UpdateManager.openWhatsNew()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        AppUpdateCard {
            objectName: "appCard"
            Layout.fillWidth: true
            visible: screen.appCard.visible
            title: screen.appCard.title
            subtitle: screen.appCard.subtitle
            updateLabel: screen.appCard.updateLabel
            onUpdateClicked: Updates.UpdateManager.startUpdate()
        }

        AppUpdateCard {
            objectName: "addonCard"
            Layout.fillWidth: true
            visible: screen.addonCard.visible
            title: screen.addonCard.title
            subtitle: screen.addonCard.subtitle
            warningText: screen.addonCard.warning
            linkText: screen.addonCard.linkText
            onLinkClicked: Updates.UpdateManager.onAddonUpdate()
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
