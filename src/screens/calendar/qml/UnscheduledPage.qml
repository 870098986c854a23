pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Calendar

// The unscheduled issues as a page over the calendar: the project's name over
// "Unscheduled", a search and the rows, each opening its issue.
Popup {
    id: page

    required property CalendarAdapter calendar
    property string projectName

    objectName: "unscheduledPage"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    onAboutToShow: search.text = ""
    background: Rectangle {
        color: Theme.colors.Background
    }

    Column {
        anchors.fill: parent

        Item {
            width: parent.width
            height: 56
            Button {
                objectName: "unscheduledBack"
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: "←"
                onClicked: page.close()
            }
            Column {
                anchors.centerIn: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.projectName
                    textFormat: Text.PlainText
                    color: Theme.colors.GrayText
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Unscheduled"
                    textFormat: Text.PlainText
                    font.bold: true
                    color: Theme.colors.PrimaryText
                }
            }
        }
        TextField {
            id: search

            objectName: "unscheduledPageSearch"
            x: 16
            width: parent.width - 32
            height: 45
            placeholderText: Texts.text("search", "Search")
            placeholderTextColor: Theme.colors.Hint
            color: Theme.colors.PrimaryText
            onTextChanged: page.calendar.unscheduledSearch(text)
            background: Rectangle {
                radius: 8
                color: Theme.colors.TextFieldBackground
            }
        }
        ListView {
            width: parent.width
            height: parent.height - 56 - search.height
            clip: true
            model: page.calendar.unscheduledRows
            delegate: CalendarIssueRow {
                required property var modelData

                width: ListView.view.width
                row: modelData
                onTapped: page.calendar.openIssue(modelData.key)
            }
        }
    }
}
