pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Calendar

// A phone's month: the title with its arrows and Today, the weekdays from
// Sunday, and a cell per day with the chosen day filled, today ringed and a
// dot per issue due on any other day. A swipe up or down over the days
// returns to today, like Today.
ColumnLayout {
    id: root

    required property CalendarAdapter calendar

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 4
        Text {
            objectName: "calendarMonthTitle"
            Layout.fillWidth: true
            text: root.calendar.monthTitle.title ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 17
            color: Theme.colors.PrimaryText
        }
        Button {
            objectName: "calendarPhoneToday"
            flat: true
            text: "Today"
            onClicked: root.calendar.showToday()
        }
        Button {
            objectName: "calendarPhonePrevious"
            flat: true
            text: "‹"
            onClicked: root.calendar.moveMonth(-1)
        }
        Button {
            objectName: "calendarPhoneNext"
            flat: true
            text: "›"
            onClicked: root.calendar.moveMonth(1)
        }
    }
    // Weeks start on Sunday whatever the locale.
    Row {
        id: weekdays

        Layout.fillWidth: true
        Repeater {
            model: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
            delegate: Text {
                required property string modelData

                width: weekdays.width / 7
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.GrayText
            }
        }
    }
    Grid {
        id: cells

        objectName: "calendarDays"
        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: 7

        Repeater {
            model: root.calendar.days
            delegate: Item {
                id: cell

                required property var modelData

                objectName: "calendarDay_" + (modelData.date ?? "")
                width: cells.width / 7
                height: Math.max(40, cells.height / 6)

                FilledCircle {
                    anchors.centerIn: parent
                    visible: cell.modelData.selected ?? false
                    label: cell.modelData.day
                    fill: Theme.colors.AccentColor
                }
                OutlinedCircle {
                    anchors.centerIn: parent
                    visible: (cell.modelData.today ?? false) && !(cell.modelData.selected ?? false)
                    label: cell.modelData.day
                    ring: Theme.colors.AccentColor
                    textColor: Theme.colors.AccentColor
                }
                Text {
                    anchors.centerIn: parent
                    visible: cell.modelData.day > 0 && !(cell.modelData.today ?? false)
                             && !(cell.modelData.selected ?? false)
                    text: cell.modelData.day
                    textFormat: Text.PlainText
                    color: Theme.colors.PrimaryText
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    spacing: 2
                    Repeater {
                        model: Math.min(cell.modelData.dots ?? 0, 6)
                        delegate: Rectangle {
                            width: 5
                            height: 5
                            radius: 2.5
                            color: Theme.colors.AccentColor
                        }
                    }
                }
                TapHandler {
                    enabled: cell.modelData.day > 0
                    onTapped: root.calendar.selectDay(cell.modelData.date)
                }
            }
        }
        DragHandler {
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: if (!active && Math.abs(centroid.position.y - centroid.pressPosition.y) > 40)
                                 root.calendar.showToday()
        }
    }
}
