pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Calendar

// The unscheduled issues to choose from: a search, the rows with a check mark
// on the chosen ones, and Schedule, which asks a day for the chosen shown
// issues. The sheet stays open while the calendar reloads behind it.
ListSheet {
    id: sheet

    required property CalendarAdapter calendar

    objectName: "unscheduledSheet"
    snaps: [0.8, 1.0, 0.33]
    dialogOnTablet: false
    onAboutToShow: search.text = ""

    Column {
        anchors.fill: parent

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Unscheduled (" + sheet.calendar.unscheduledCount + ")"
            textFormat: Text.PlainText
            font.bold: true
            color: Theme.colors.PrimaryText
        }
        TextField {
            id: search

            objectName: "unscheduledSearch"
            x: 16
            width: parent.width - 32
            height: 45
            placeholderText: Texts.text("search", "Search")
            placeholderTextColor: Theme.colors.Hint
            color: Theme.colors.PrimaryText
            onTextChanged: sheet.calendar.unscheduledSearch(text)
            background: Rectangle {
                radius: 8
                color: Theme.colors.TextFieldBackground
            }
        }
        ListView {
            objectName: "unscheduledRows"
            width: parent.width
            height: parent.height - search.height - 40 - (schedule.visible ? schedule.height + 40 : 0)
            clip: true
            model: sheet.calendar.unscheduledRows
            delegate: CalendarIssueRow {
                required property var modelData
                required property int index

                width: ListView.view.width
                row: modelData
                showsChoice: true
                onTapped: sheet.calendar.toggleUnscheduled(index)
            }
        }
        Rectangle {
            id: schedule

            objectName: "unscheduledSchedule"
            x: 20
            width: parent.width - 40
            height: 40
            radius: 6
            visible: sheet.calendar.canSchedule
            color: Theme.colors.AccentColor

            Text {
                anchors.centerIn: parent
                visible: sheet.calendar.scheduleLook === "ready"
                text: "Schedule"
                textFormat: Text.PlainText
                font.bold: true
                color: Theme.readableOn(Theme.colors.AccentColor)
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 25
                height: 25
                running: sheet.calendar.scheduleLook === "busy"
                visible: running
            }
            TapHandler {
                onTapped: picker.open()
            }
        }
    }

    Popup {
        id: picker

        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: parent ? Math.min(360, parent.width - 32) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        background: Rectangle {
            radius: 12
            color: Theme.colors.TextFieldBackground
        }
        DayPicker {
            objectName: "unscheduledDayPicker"
            width: parent.width
            initial: new Date()
            from: new Date(2000, 0, 1)
            to: new Date(3000, 0, 1)
            onPicked: function(day) {
                picker.close();
                sheet.calendar.schedule(Qt.formatDate(day, "yyyy-MM-dd"));
            }
            onCancelled: picker.close()
        }
    }
}
