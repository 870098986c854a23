pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Calendar

// Quick create from the calendar: a summary and an issue type; a blank
// summary sends nothing. The sheet closes once the create is sent.
ListSheet {
    id: sheet

    required property CalendarAdapter calendar
    readonly property var types: sheet.calendar.createTypes
    readonly property var chosen: sheet.types.length > sheet.calendar.createType ? sheet.types[sheet.calendar.createType]
                                                                                  : ({ name: "", icon: "" })

    objectName: "calendarCreateSheet"
    snaps: [0.4]
    dialogOnTablet: false
    onAboutToShow: summary.text = ""

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        TextField {
            id: summary

            objectName: "calendarCreateSummary"
            width: parent.width
            placeholderText: "Start typing here"
            placeholderTextColor: Theme.colors.Hint
            color: Theme.colors.PrimaryText
        }
        Row {
            x: parent.width - width
            spacing: 4
            JPDFilterChip {
                objectName: "calendarCreateType"
                arrow: true
                label: sheet.chosen.name
                onClicked: typeMenu.open()
                Menu {
                    id: typeMenu

                    Repeater {
                        model: sheet.types
                        delegate: MenuItem {
                            required property var modelData
                            required property int index

                            objectName: "calendarCreateTypeRow_" + index
                            text: modelData.name
                            onTriggered: sheet.calendar.chooseCreateType(index)
                        }
                    }
                }
            }
            JPDFilterChip {
                objectName: "calendarCreateSend"
                primary: true
                label: "Create"
                onClicked: {
                    sheet.calendar.createIssue(summary.text);
                    if (summary.text.trim() !== "")
                        sheet.close();
                }
            }
        }
    }
}
