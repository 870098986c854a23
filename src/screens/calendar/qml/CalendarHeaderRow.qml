import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Calendar

// A wide screen's header: the month and year, Today and the arrows, and the
// unscheduled issues' count, which opens their page.
Item {
    id: root

    required property CalendarAdapter calendar
    readonly property var title: root.calendar.monthTitle

    signal unscheduledTapped()

    implicitHeight: 56

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "calendarHeaderMonth"
            text: root.title.month ?? ""
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 16
            color: Theme.colors.PrimaryText
        }
        Text {
            text: root.title.year ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Theme.colors.GrayText
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 4
        Button {
            objectName: "calendarPrevious"
            flat: true
            text: "‹"
            ToolTip.text: "Previous month"
            ToolTip.visible: hovered
            onClicked: root.calendar.moveMonth(-1)
        }
        Button {
            objectName: "calendarToday"
            flat: true
            text: Texts.text("today", "Today")
            onClicked: root.calendar.showToday()
        }
        Button {
            objectName: "calendarNext"
            flat: true
            text: "›"
            ToolTip.text: "Next month"
            ToolTip.visible: hovered
            onClicked: root.calendar.moveMonth(1)
        }
    }
    Text {
        objectName: "calendarHeaderUnscheduled"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: "Unscheduled\n(" + root.calendar.unscheduledCount + ")"
        textFormat: Text.PlainText
        font.bold: true
        color: Theme.colors.PrimaryText
        MouseArea {
            anchors.fill: parent
            onClicked: root.unscheduledTapped()
        }
    }
}
