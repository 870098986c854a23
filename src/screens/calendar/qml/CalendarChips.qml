pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.CoreWidgets
import Trelliq.Calendar

// The row over the month: Create, the four filter chips (highlighted while a
// value of theirs is chosen) and the search field.
Flickable {
    id: root

    required property CalendarAdapter calendar
    readonly property var chosen: root.calendar.chips

    signal createTapped()
    signal filterTapped(string kind)

    objectName: "calendarChips"
    height: 45
    contentWidth: chipRow.width + 16
    flickableDirection: Flickable.HorizontalFlick
    clip: true

    Row {
        id: chipRow

        x: 8
        height: parent.height
        spacing: 6

        JPDFilterChip {
            objectName: "calendarCreateChip"
            anchors.verticalCenter: parent.verticalCenter
            label: Texts.text("create", "Create")
            active: true
            onClicked: root.createTapped()
        }
        Repeater {
            model: [
                { kind: "status", key: "status", fallback: "Status" },
                { kind: "assignee", key: "assignee", fallback: "Assignee" },
                { kind: "priority", key: "priority", fallback: "Priority" },
                { kind: "type", key: "type", fallback: "Type" }
            ]
            delegate: JPDFilterChip {
                required property var modelData

                objectName: "calendarChip_" + modelData.kind
                anchors.verticalCenter: parent.verticalCenter
                label: Texts.text(modelData.key, modelData.fallback)
                arrow: true
                active: root.chosen[modelData.kind] ?? false
                onClicked: root.filterTapped(modelData.kind)
            }
        }
        TextField {
            objectName: "calendarSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 38
            placeholderText: Texts.text("search", "Search")
            placeholderTextColor: Theme.colors.Hint
            color: Theme.colors.PrimaryText
            onTextChanged: root.calendar.search(text)
            background: Rectangle {
                radius: 8
                color: Theme.colors.TextFieldBackground
            }
        }
    }
}
