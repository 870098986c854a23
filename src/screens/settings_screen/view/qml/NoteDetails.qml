pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.SettingsScreen

// A release note's detail view: its video's player or its picture, its
// title, description and action, and a round close button over them. A box
// with round corners in a dialog on a large window, else a whole page.
Page {
    id: screen

    property var note: ({})
    // The window counted as large when the card opened the view.
    property bool isLarge: false

    objectName: "noteDetails"
    implicitWidth: 560
    implicitHeight: 640
    background: Rectangle {
        color: Theme.colors.Background
        radius: screen.isLarge ? 20 : 0
    }

    NoteDetailsController {
        id: controller

        objectName: "noteDetailsController"
        note: screen.note
    }

    // The player starts on a later turn of the event loop, once the view has been drawn.
    Timer {
        running: true
        interval: 0
        onTriggered: controller.startPlayer()
    }

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content

            width: flick.width
            spacing: 0

            Loader {
                objectName: "notePlayer"
                active: controller.showsPlayer
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: width * 9 / 16
                source: "NoteVideo.qml"
                onLoaded: (item as NoteVideo).address = controller.playerAddress
            }
            NoteImage {
                objectName: "noteDetailsPicture"
                visible: controller.showsPicture
                Layout.fillWidth: true
                Layout.preferredHeight: width * 9 / 16
                url: controller.showsPicture ? screen.note.imageUrl : ""
            }
            Item {
                objectName: "noteBlank"
                visible: controller.showsBlank
                Layout.preferredHeight: 30
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: 24
                spacing: 0

                Label {
                    textFormat: Text.PlainText
                    objectName: "noteDetailsTitle"
                    Layout.fillWidth: true
                    Layout.topMargin: 5
                    text: screen.note.title ?? ""
                    wrapMode: Text.WordWrap
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    color: Theme.colors.ScreenTitle
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "noteDetailsDescription"
                    Layout.fillWidth: true
                    Layout.topMargin: 5
                    visible: text !== ""
                    text: screen.note.description ?? ""
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Theme.colors.LightGrayText
                }
                Button {
                    objectName: "noteAction"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 20
                    Layout.bottomMargin: 20
                    visible: screen.note.hasAction === true
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 5
                    bottomPadding: 5
                    flat: true
                    onClicked: controller.openAction()
                    background: Rectangle {
                        radius: 5
                        color: Theme.colors.SelectedChip
                    }
                    contentItem: Label {
                        textFormat: Text.PlainText
                        text: screen.note.actionText ?? ""
                        font.pixelSize: 14
                        color: Theme.colors.AccentColor
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "noteClose"
        x: screen.LayoutMirroring.enabled ? screen.width - width - 16 : 16
        y: 16
        width: 36
        height: 36
        padding: 8
        onClicked: controller.close()
        background: Rectangle {
            radius: width / 2
            color: Theme.colors.SelectedIssueTablet
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.2)
        }
        contentItem: Label {
            textFormat: Text.PlainText
            text: "✕"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16
            color: Theme.colors.GrayText
        }
    }
}
