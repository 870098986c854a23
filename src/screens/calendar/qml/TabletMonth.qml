pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.Calendar

// A tablet's month: a row per week, each day's cell with its number (today in
// the accent colour) and "+N" for the entries it cannot draw, and the week's
// bars in their lanes. A bar opens its issue, "+N" the day's entries, and a
// tap anywhere else the unscheduled issues to pick from.
Item {
    id: root

    required property CalendarAdapter calendar
    readonly property var weeks: root.calendar.weeks
    readonly property real dayWidth: width / 7
    readonly property real weekHeight: weeks.length > 0 ? (height - 24) / weeks.length : 0

    signal moreTapped(string date)
    signal freeTapped()

    objectName: "calendarTabletMonth"

    MouseArea {
        anchors.fill: parent
        onClicked: root.freeTapped()
    }
    Row {
        id: weekdays

        Repeater {
            model: ["SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"]
            delegate: Text {
                required property string modelData

                width: root.dayWidth
                height: 24
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.GrayText
            }
        }
    }
    Repeater {
        model: root.weeks
        delegate: Item {
            id: week

            required property var modelData
            required property int index

            y: weekdays.height + index * root.weekHeight
            width: root.width
            height: root.weekHeight

            Repeater {
                model: week.modelData.days
                delegate: Rectangle {
                    id: day

                    required property var modelData
                    required property int index

                    x: index * root.dayWidth
                    width: root.dayWidth
                    height: week.height
                    color: "transparent"
                    border.color: Theme.colors.TextFieldBackground

                    Text {
                        x: 4
                        y: 2
                        visible: day.modelData.day > 0
                        text: day.modelData.day
                        textFormat: Text.PlainText
                        font.bold: day.modelData.today
                        color: day.modelData.today ? Theme.colors.AccentColor : Theme.colors.PrimaryText
                    }
                    Text {
                        objectName: "calendarMore_" + day.modelData.date
                        anchors.bottom: parent.bottom
                        anchors.right: parent.right
                        anchors.margins: 4
                        visible: day.modelData.more > 0
                        text: "+" + day.modelData.more
                        textFormat: Text.PlainText
                        font.bold: true
                        color: Theme.colors.PrimaryText
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.moreTapped(day.modelData.date)
                        }
                    }
                }
            }
            Repeater {
                model: week.modelData.bars
                delegate: Rectangle {
                    id: bar

                    required property var modelData

                    objectName: "calendarBar_" + modelData.key
                    x: modelData.column * root.dayWidth + 2
                    y: 22 + modelData.lane * 24
                    width: modelData.span * root.dayWidth - 4
                    height: 22
                    radius: 6
                    color: modelData.color

                    // The subject runs to the bar's end, where an ellipsis ends it.
                    Text {
                        property bool mayElide: true

                        x: 6
                        width: bar.width - 12
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: bar.modelData.subject
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 14
                        color: bar.modelData.textColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.calendar.openIssue(bar.modelData.key)
                    }
                }
            }
        }
    }
}
