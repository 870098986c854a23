pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Localization
import Trelliq.Theme
import Trelliq.CoreWidgets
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

    // A bar of the app bars' height: its title alone would stand against the window's top.
    header: ToolBar {
        implicitHeight: 56
        background: Rectangle {
            color: Theme.colors.Background
        }
        Label {
            objectName: "notificationsTitle"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 16
            text: Texts.text("notifications", "Notifications")
            font.pixelSize: 20
            font.bold: true
        }
    }

    // Ten placeholder rows while the first page comes: a circle beside three bars.
    Column {
        objectName: "notificationsLoading"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        visible: notifications.kind === "Loading"
        Repeater {
            model: 10
            Row {
                spacing: 12
                Rectangle {
                    width: 36
                    height: 36
                    radius: 18
                    color: Theme.colors.ShimmerBase
                }
                Column {
                    spacing: 6
                    Repeater {
                        model: [0.7, 0.5, 0.3]
                        Rectangle {
                            required property real modelData
                            width: (screen.width - 72) * modelData
                            height: 10
                            radius: 4
                            color: Theme.colors.ShimmerHighlight
                        }
                    }
                }
                SequentialAnimation on opacity {
                    running: Theme.animated && notifications.kind === "Loading"
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.5; duration: 700 }
                    NumberAnimation { to: 1; duration: 700 }
                }
            }
        }
    }
    // Empty and failed pages can be pulled down to load again.
    NoResults {
        objectName: "notificationsEmpty"
        anchors.fill: parent
        visible: notifications.kind === "Empty" || notifications.kind === "Error"
        message: notifications.kind === "Error" ? (notifications.data.message ?? "")
                                                : Texts.text("notificationsEmpty", "There are currently no notifications")
        // Pulled down past the top and let go: one reload a pull.
        onDragEnded: notifications.pulled(verticalOvershoot)
    }

    // The list takes 0.4 of the width beside a pane and all of it alone; the pane the rest.
    // Right to left the list stands at the start, on the right (the two-pane share 0.6
    // mirrored leaves it the same 0.4).
    Item {
        id: panes

        readonly property bool twoPanes: screen.wideRow && pane.identity !== ""
        readonly property bool mirrored: LayoutMirroring.enabled

        anchors.fill: parent
        visible: notifications.kind === "Loaded"

        ListView {
            id: list

            readonly property bool sceneGeometry: true

            objectName: "notificationList"
            x: panes.mirrored ? panes.width - width : 0
            height: parent.height
            width: panes.twoPanes ? Math.round(panes.width * 0.4) : panes.width
            clip: true
            spacing: 8
            model: ["today", "yesterday", "earlier"]
            onAtYEndChanged: if (atYEnd && contentHeight > height) notifications.loadMoreNotifications()
            // Pulled down past the top and let go: the first page again, once.
            onDragEnded: notifications.pulled(verticalOvershoot)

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
                        summaryMaxWidth: screen.Window.width * notifications.summaryWidthShare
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
            x: panes.mirrored ? 0 : list.width
            width: panes.width - list.width
            height: parent.height
            visible: panes.twoPanes
            onIdentityChanged: {
                if (identity === "")
                    source = "";
                else
                    setSource(view.source, view.properties);
            }
        }
    }
}
