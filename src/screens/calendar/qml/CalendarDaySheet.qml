pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Calendar

// A tablet day's entries behind its "+N": the weekday and day over the bars,
// each opening its issue.
ListSheet {
    id: sheet

    required property CalendarAdapter calendar
    readonly property var day: sheet.calendar.daySheet

    objectName: "calendarDaySheet"
    snaps: [0.33, 0.8, 1.0]
    dialogOnTablet: false
    onClosed: sheet.calendar.closeDay()

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Text {
            text: sheet.day.weekday ?? ""
            textFormat: Text.PlainText
            font.bold: true
            color: Theme.colors.PrimaryText
        }
        Text {
            text: sheet.day.day ?? ""
            textFormat: Text.PlainText
            font.bold: true
            color: Theme.colors.GrayText
        }
        Repeater {
            model: sheet.day.rows ?? []
            delegate: Rectangle {
                id: entry

                required property var modelData

                objectName: "calendarDayEntry_" + modelData.key
                width: parent.width
                height: subject.height + 12
                radius: 6
                color: modelData.color
                Text {
                    id: subject

                    property bool mayElide: true

                    x: 8
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.modelData.subject
                    textFormat: Text.PlainText
                    // One line, ended with an ellipsis where it is too long.
                    elide: Text.ElideRight
                    font.bold: true
                    font.pixelSize: 14
                    color: entry.modelData.textColor
                }
                TapHandler {
                    onTapped: sheet.calendar.openIssue(entry.modelData.key)
                }
            }
        }
    }
}
