pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.CoreWidgets
import Trelliq.Calendar

// The filter sheets of the calendar, one family: a search field over the
// checklist of the open kind's values. A tick goes to the component at once;
// closing the sheet applies the filters. Nothing shows before the first load.
ListSheet {
    id: sheet

    required property CalendarAdapter calendar
    readonly property var filter: sheet.calendar.filterSheet

    objectName: "calendarFilterSheet"
    snaps: [0.5, 1.0, 0.3]
    dialogOnTablet: false
    onAboutToShow: search.text = ""
    onClosed: sheet.calendar.filterClosed()

    Column {
        anchors.fill: parent
        visible: sheet.filter.loaded ?? false

        TextField {
            id: search

            objectName: "calendarFilterSearch"
            x: 16
            width: parent.width - 32
            height: 45
            placeholderText: Texts.text("search", "Search")
            placeholderTextColor: Theme.colors.Hint
            color: Theme.colors.PrimaryText
            onTextChanged: sheet.calendar.filterSearch(text)
            background: Rectangle {
                radius: 8
                color: Theme.colors.TextFieldBackground
            }
        }
        ListView {
            objectName: "calendarFilterRows"
            width: parent.width
            height: parent.height - search.height
            clip: true
            model: sheet.filter.rows ?? []
            delegate: Item {
                id: row

                required property var modelData
                required property int index

                objectName: "calendarFilterRow_" + index
                width: ListView.view.width
                height: 52

                // The label's part and the box each take their own taps.
                Row {
                    x: 16
                    width: parent.width - 72
                    height: parent.height
                    spacing: 12

                    TapHandler {
                        onTapped: sheet.calendar.toggleFilterRow(row.index)
                    }
                    NetworkImage {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: sheet.filter.kind !== "status"
                        width: sheet.filter.kind === "assignee" ? 35 : 25
                        height: width
                        round: sheet.filter.kind === "assignee"
                        url: row.modelData.icon
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: sheet.filter.kind === "status"
                        width: lozenge.implicitWidth + 16
                        height: lozenge.implicitHeight + 16
                        radius: 10
                        color: Theme.colors[row.modelData.statusBackground] ?? Theme.colors.SecondaryColor
                        Text {
                            id: lozenge

                            anchors.centerIn: parent
                            text: row.modelData.label
                            textFormat: Text.PlainText
                            color: Theme.colors[row.modelData.statusForeground] ?? Theme.colors.PrimaryText
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: sheet.filter.kind !== "status"
                        text: row.modelData.label
                        textFormat: Text.PlainText
                        color: Theme.colors.GrayText
                    }
                }
                CheckBox {
                    objectName: "calendarFilterCheck_" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    checkable: false
                    checked: row.modelData.selected
                    onClicked: sheet.calendar.toggleFilterRow(row.index)
                }
            }
        }
    }
}
