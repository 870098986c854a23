pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The list mode of the timesheets: the week's strip, the chosen day's logged time
// against its required time, and its worklog and plan cards.
Item {
    id: screen

    /// The timesheet frame whose mode switch this list offers; none when shown alone.
    property TempoTimeSheetsAdapter frame: null

    objectName: "tempoTimesheetsListView"

    TempoTimesheetsListController { id: listController }

    TempoUnavailableView {
        anchors.fill: parent
        visible: listController.status === "error"
        onInstall: listController.installTempo()
        onRefresh: listController.refresh()
    }

    BusyIndicator {
        objectName: "tempoListLoading"
        anchors.centerIn: parent
        visible: listController.status === "loading"
        running: visible
    }

    Column {
        id: top

        width: parent.width
        visible: listController.status === "loaded"
        spacing: 8

        TempoWeekStrip {
            width: parent.width
            list: listController
            onTitleTapped: picker.open()
            onBoardChosen: if (screen.frame) screen.frame.showBoardView()
        }
        ProgressBar {
            x: 12
            width: parent.width - 24
            value: listController.progress
            background: Rectangle { implicitHeight: 6; radius: 3; color: Theme.colors.ShadowGrey }
            contentItem: Item {
                Rectangle {
                    width: parent.width * listController.progress
                    height: parent.height
                    radius: 3
                    color: Theme.colors.AccentColor
                }
            }
        }
        Row {
            x: 12
            spacing: 0
            Label {
                objectName: "tempoListLogged"
                textFormat: Text.PlainText
                text: listController.loggedText + " "
                color: Theme.colors.GrayText
                font.bold: true
                font.pixelSize: 12
            }
            Label {
                objectName: "tempoListRequired"
                textFormat: Text.PlainText
                text: listController.requiredText
                color: Theme.colors.LightGrayText
                font.pixelSize: 12
            }
        }
    }

    Column {
        objectName: "tempoListPlaceholders"
        anchors.top: top.bottom
        anchors.topMargin: 12
        x: 12
        width: parent.width - 24
        spacing: 10
        visible: listController.status === "loaded" && listController.reloading
        Repeater {
            model: 4
            delegate: Rectangle {
                width: parent.width
                height: 100
                radius: 10
                color: Theme.colors.ShimmerBg
                border.color: Theme.colors.ShimmerBase
            }
        }
    }

    Flickable {
        objectName: "tempoEmptyDay"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: listController.status === "loaded" && !listController.reloading && listController.emptyDay
        contentHeight: height + 1
        onDragEnded: if (contentY < -60) listController.refresh()
        EmptyState {
            width: parent.width
            height: parent.height
            title: Texts.text("noTimeLogsFoundTitle", "No Time Logs Found")
            message: Texts.text("noTimeLogsFoundSubtitle", "Log your first time entry to get started")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 80
            Label {
                objectName: "tempoEmptyLogTime"
                textFormat: Text.PlainText
                text: Texts.text("logTime", "Log Time")
                color: Theme.colors.AccentColor
                MouseArea { anchors.fill: parent; onClicked: listController.logTime() }
            }
            Label {
                textFormat: Text.PlainText
                text: " " + Texts.text("or", "or") + " "
                color: Theme.colors.LightGrayText
            }
            Label {
                objectName: "tempoEmptyPlanTime"
                textFormat: Text.PlainText
                text: Texts.text("planTime", "Plan Time")
                color: Theme.colors.AccentColor
                MouseArea { anchors.fill: parent; onClicked: listController.planTime() }
            }
        }
    }

    ListView {
        id: cardList

        objectName: "tempoListCards"
        anchors.top: top.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        visible: listController.status === "loaded" && !listController.reloading && !listController.emptyDay
        clip: true
        spacing: 10
        model: listController.cards
        onDragEnded: if (contentY < -60) listController.refresh()
        delegate: WorklogPlanCard {
            id: card

            required property int index

            x: 12
            width: cardList.width - 24
            hintShift: card.index === 0 && listController.hintShown ? hint.shift : 0
            onDeleteRequested: listController.swipeToDelete(card.index)
            onEditRequested: listController.swipeToEdit(card.index)
            onTapped: listController.tapCard(card.index)
        }
    }

    // The swipe hint: the first card once right, back, once left and back, the first time only.
    NumberAnimation {
        id: hint

        property real shift: 0
        property real progress: 0

        target: hint
        property: "progress"
        from: 0
        to: 1
        duration: 2000
        running: listController.hintShown
        onProgressChanged: hint.shift = Math.sin(2 * Math.PI * hint.progress) * 100
        onFinished: {
            hint.shift = 0;
            listController.hintPlayed();
        }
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
            initial: listController.pickerStart
            from: new Date(2000, 0, 1)
            to: new Date(2101, 0, 1)
            onPicked: function(day) {
                picker.close();
                listController.pickDay(day);
            }
            onCancelled: picker.close()
        }
    }
}
