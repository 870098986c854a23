pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The board mode of the timesheets: the week's header with its steps and the mode
// switch, and a row of day columns whose cards can be dragged to another day.
Item {
    id: screen

    /// The timesheet frame whose mode switch this board offers; none when shown alone.
    property TempoTimeSheetsAdapter frame: null
    readonly property bool tablet: Math.min(width, height) > 600

    objectName: "tempoTimesheetsBoardView"

    TempoTimesheetsBoardController { id: boardController }

    TempoUnavailableView {
        anchors.fill: parent
        visible: boardController.status === "error"
        onInstall: boardController.installTempo()
        onRefresh: boardController.showToday()
    }

    Item {
        id: header

        visible: boardController.status !== "error"
        width: parent.width
        height: 56

        ToolButton {
            id: todayButton

            objectName: "tempoBoardToday"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Label {
                textFormat: Text.PlainText
                text: Texts.text("today", "Today")
                color: Theme.colors.AccentColor
                font.bold: true
            }
            onClicked: boardController.showToday()
        }
        ToolButton {
            id: previous

            objectName: "tempoBoardPrevious"
            anchors.left: todayButton.right
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon { name: "back"; color: Theme.colors.GrayText }
            onClicked: boardController.previousWeek()
        }
        MouseArea {
            objectName: "tempoBoardWeek"
            anchors.left: previous.right
            anchors.right: next.left
            height: parent.height
            onClicked: picker.open()
            Column {
                anchors.centerIn: parent
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: boardController.weekRange
                    color: Theme.colors.GrayText
                    font.bold: true
                }
                Label {
                    objectName: "tempoBoardTotals"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: boardController.totals
                    color: Theme.colors.LightGrayText
                    font.pixelSize: 12
                }
            }
        }
        ToolButton {
            id: next

            objectName: "tempoBoardNext"
            anchors.right: modeSwitch.left
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon { name: "forward"; color: Theme.colors.GrayText }
            onClicked: boardController.nextWeek()
        }
        TempoModeSwitch {
            id: modeSwitch

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            boardShown: true
            onListChosen: if (screen.frame) screen.frame.showListView()
        }
    }

    Row {
        objectName: "tempoBoardLoading"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        x: 10
        spacing: 10
        clip: true
        visible: boardController.status === "loading"
        Repeater {
            model: 7
            delegate: Rectangle {
                width: screen.width * 0.7
                height: parent.height - 10
                radius: 10
                color: Theme.colors.ShimmerBg
                border.color: Theme.colors.ShimmerBase
            }
        }
    }

    // All seven columns stay made while the row scrolls: a dragged card's column may leave the view.
    Flickable {
        id: row

        objectName: "tempoBoardRow"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: boardController.status === "loaded"
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: columnsRow.width
        contentHeight: height
        interactive: !boardController.dragging
        clip: true

        Row {
            id: columnsRow

            height: row.height
            padding: 10
            spacing: 10
            Repeater {
                model: boardController.columns
                delegate: TempoBoardDayColumn {
                    width: screen.width * (screen.tablet ? 0.3 : 0.7)
                    height: row.height - 20
                    board: boardController
                    dragLayer: dragLayerItem
                    scrollRow: row
                    tablet: screen.tablet
                }
            }
        }
    }

    Item {
        id: dragLayerItem

        anchors.fill: parent
        z: 10
    }

    TempoBoardCardSheet {
        objectName: "tempoCardSheet"
        anchors.fill: parent
        z: 20
        visible: boardController.sheetOpen
        board: boardController
    }

    Popup {
        id: picker

        parent: Overlay.overlay
        modal: true
        width: parent ? Math.min(360, parent.width - 32) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        background: Rectangle {
            radius: 12
            color: Theme.colors.TextFieldBackground
        }
        DayPicker {
            width: parent.width
            initial: boardController.pickerStart
            from: new Date(2000, 0, 1)
            to: new Date(2101, 0, 1)
            onPicked: function(day) {
                picker.close();
                boardController.pickDay(day);
            }
            onCancelled: picker.close()
        }
    }
}
