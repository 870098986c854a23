pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.CoreWidgets as Widgets
import Trelliq.Theme as T

// One certificate: its tag and "Click to edit", the link switch at its end.
// It swipes toward the start to delete; a right click offers Edit and Delete.
// The tile marked for it shows once per device how the swipe goes.
Item {
    id: tile

    required property var model
    required property var texts

    signal editRequested()
    signal deleteRequested()
    signal switched(bool on)

    // Puts the card back after a cancelled delete.
    function settle(): void {
        card.x = 0
    }

    objectName: "certificateTile"
    implicitWidth: 320
    implicitHeight: 72

    // The delete background the swipe uncovers.
    Rectangle {
        objectName: "deleteBackground"
        anchors.fill: parent
        radius: 8
        color: T.Theme.colors.RedColor
        visible: card.x < 0

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Label { text: "\u{1F5D1}"; color: "white"; font.pixelSize: 16 }
            Label { textFormat: Text.PlainText; text: tile.texts.delete; color: "white"; font.pixelSize: 14 }
        }
    }

    Widgets.SwipeHint {
        id: hint
        preferenceKey: "certificate_manager_tile_showcase"
    }

    SequentialAnimation {
        id: hintSlide
        NumberAnimation { target: card; property: "x"; to: -0.33 * tile.width; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { target: card; property: "x"; to: 0; duration: 500; easing.type: Easing.InOutQuad }
        ScriptAction { script: hint.played() }
    }

    // After the first layout, like a call made later.
    Timer {
        interval: 0
        running: tile.model.swipeHint === true
        onTriggered: if (hint.read()) hintSlide.start()
    }

    Rectangle {
        id: card

        objectName: "certificateCard"
        width: tile.width
        height: tile.height
        radius: 8
        color: T.Theme.colors.BottomSheetBackground
        border.color: T.Theme.colors.SelectedChip

        Behavior on x {
            enabled: !drag.active && !hintSlide.running
            NumberAnimation { duration: 150 }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    objectName: "certificateTag"
                    Layout.fillWidth: true
                    text: tile.model.tag
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    color: T.Theme.colors.PrimaryText
                }
                Label {
                    textFormat: Text.PlainText
                    text: "\u24D8 " + tile.texts.clickToEdit
                    font.pixelSize: 12
                    color: T.Theme.colors.GrayText
                }
            }

            Switch {
                objectName: "certificateSwitch"
                checked: tile.model.selected
                onToggled: tile.switched(checked)
            }
        }

        // Takes the press for itself: with only a passive grab the tap never
        // arrived inside the sheet. A drag past the threshold still takes over.
        TapHandler {
            acceptedButtons: Qt.LeftButton
            gesturePolicy: TapHandler.WithinBounds
            onTapped: tile.editRequested()
        }

        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: (point) => {
                menu.x = point.position.x
                menu.y = point.position.y
                menu.open()
            }
        }

        DragHandler {
            id: drag
            target: card
            xAxis.minimum: -tile.width
            xAxis.maximum: 0
            yAxis.enabled: false
            onActiveChanged: {
                if (drag.active)
                    return
                if (card.x < -tile.width * 0.4)
                    tile.deleteRequested()
                else
                    tile.settle()
            }
        }

        Menu {
            id: menu
            MenuItem {
                objectName: "editMenuItem"
                text: tile.texts.edit
                onTriggered: tile.editRequested()
            }
            MenuItem {
                objectName: "deleteMenuItem"
                text: tile.texts.delete
                onTriggered: tile.deleteRequested()
            }
        }
    }
}
