pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Calendar

// The calendar tab of a Cloud project: the loading view until the component
// has loaded, then the chips, on a wide screen the header row, and the month
// (day cells and the chosen day's issues on a phone, bars on a tablet); the
// floating button opens the unscheduled issues.
Page {
    id: screen

    // The arguments the project screen gives its tabs.
    property var project
    property var board
    property bool isProjectTab: false

    objectName: "projectCalendar"
    background: Rectangle {
        color: Theme.colors.Background
    }

    CalendarAdapter {
        id: calendar

        project: screen.project ?? ({})
    }

    LoadingView {
        anchors.fill: parent
        visible: calendar.kind !== "Loaded"
    }

    Item {
        anchors.fill: parent
        visible: calendar.kind === "Loaded"

        CalendarChips {
            id: chips

            calendar: calendar
            width: parent.width
            onCreateTapped: createSheet.open()
            onFilterTapped: function(kind) {
                calendar.openFilter(kind);
                filterSheet.open();
            }
        }

        CalendarHeaderRow {
            id: headerRow

            calendar: calendar
            anchors.top: chips.bottom
            width: parent.width
            visible: calendar.headerRow
            height: visible ? implicitHeight : 0
            onUnscheduledTapped: {
                calendar.openUnscheduled();
                unscheduledPage.open();
            }
        }

        // The month box, then on a phone the chosen day's issues; pulled down, it loads again.
        Flickable {
            id: body

            objectName: "calendarBody"
            anchors.top: headerRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            contentHeight: content.height
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (atYBeginning && verticalOvershoot < -60) calendar.refresh()

            Column {
                id: content

                width: body.width

                Item {
                    width: content.width
                    height: calendar.tablet ? screen.height - 256 : screen.height * 0.4

                    PhoneMonth {
                        anchors.fill: parent
                        visible: !calendar.tablet
                        calendar: calendar
                    }
                    TabletMonth {
                        anchors.fill: parent
                        visible: calendar.tablet
                        calendar: calendar
                        onMoreTapped: function(date) {
                            calendar.openDay(date);
                            daySheet.open();
                        }
                        onFreeTapped: {
                            calendar.openUnscheduled();
                            pickSheet.open();
                        }
                    }
                }
                Repeater {
                    model: calendar.tablet ? [] : calendar.dayIssues
                    delegate: CalendarIssueRow {
                        required property var modelData

                        width: content.width
                        row: modelData
                        onTapped: calendar.openIssue(modelData.key)
                    }
                }
            }
        }

        Rectangle {
            objectName: "calendarUnscheduledButton"
            visible: calendar.unscheduledCount > 0
            width: Math.max(130, fabLabel.implicitWidth + 24)
            height: 44
            radius: 22
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            color: Theme.colors.AccentColor

            Text {
                id: fabLabel

                anchors.centerIn: parent
                text: calendar.unscheduledCount + " Unscheduled"
                textFormat: Text.PlainText
                font.bold: true
                color: Theme.readableOn(Theme.colors.AccentColor)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    calendar.openUnscheduled();
                    unscheduledSheet.open();
                }
            }
        }
    }

    CalendarFilterSheet {
        id: filterSheet

        calendar: calendar
    }
    UnscheduledSheet {
        id: unscheduledSheet

        calendar: calendar
    }
    UnscheduledPage {
        id: unscheduledPage

        calendar: calendar
        projectName: (screen.project ?? ({})).name ?? ""
    }
    UnscheduledPickSheet {
        id: pickSheet

        calendar: calendar
    }
    CalendarDaySheet {
        id: daySheet

        calendar: calendar
    }
    CalendarCreateSheet {
        id: createSheet

        calendar: calendar
    }
}
