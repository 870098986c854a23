pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Localization
import Trelliq.Theme
import Trelliq.NotificationScreen

// The notifications page of the home shell: today, yesterday and earlier;
// more at the list's end; on a wide layout the tapped issue beside the list.
Page {
    id: screen

    // The shell's large layout.
    property bool isWide: false
    readonly property bool wideRow: width > 640

    objectName: "notificationScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    NotificationAdapter {
        id: notifications

        wide: screen.isWide
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 16
            text: Texts.text("notifications", "Notifications")
            font.pixelSize: 20
            font.bold: true
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: notifications.kind === "Loading"
        running: visible
    }
    Label {
        textFormat: Text.PlainText
        objectName: "notificationsEmpty"
        anchors.centerIn: parent
        visible: notifications.kind === "Empty"
        text: Texts.text("notificationsEmpty", "There are currently no notifications")
    }
    Label {
        textFormat: Text.PlainText
        objectName: "notificationsError"
        anchors.centerIn: parent
        visible: notifications.kind === "Error"
        text: notifications.data.message ?? ""
    }

    RowLayout {
        anchors.fill: parent
        visible: notifications.kind === "Loaded"
        spacing: 0

        ListView {
            id: list

            objectName: "notificationList"
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: screen.wideRow && pane.identity !== "" ? screen.width * 0.4 : screen.width
            clip: true
            spacing: 8
            model: ["today", "yesterday", "earlier"]
            onAtYEndChanged: if (atYEnd && contentHeight > height) notifications.loadMoreNotifications()
            // Pulled down past the top: the first page again.
            onVerticalOvershootChanged: if (verticalOvershoot < -80) notifications.loadNotifications()

            delegate: ColumnLayout {
                id: sectionView

                required property string modelData
                readonly property var content: notifications.data[modelData] ?? ({})

                width: list.width
                visible: content.shown === true
                spacing: 8

                Label {
                    textFormat: Text.PlainText
                    Layout.leftMargin: 16
                    text: Texts.text(sectionView.modelData, sectionView.modelData.charAt(0).toUpperCase() + sectionView.modelData.slice(1))
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: Theme.colors.DashboardTitle
                }
                Repeater {
                    model: sectionView.content.rows ?? []
                    delegate: NotificationRowView {
                        required property int index

                        objectName: "notificationRow_" + sectionView.modelData + "_" + index
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        onClicked: notifications.tapRow(sectionView.modelData, index, screen.wideRow)
                    }
                }
            }
        }

        Loader {
            id: pane

            readonly property var view: notifications.data.secondPane ?? ({})
            readonly property string identity: view.identity ?? ""

            objectName: "notificationPane"
            Layout.fillHeight: true
            Layout.fillWidth: true
            visible: screen.wideRow && identity !== ""
            onIdentityChanged: {
                if (identity === "")
                    source = "";
                else
                    setSource(view.source, view.properties);
            }
        }
    }
}
