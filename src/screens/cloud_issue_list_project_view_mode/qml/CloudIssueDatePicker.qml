// Not bound: inside the project screen this view is made by a Loader, where Qt 6.4 cannot
// build a bound file's inline components; the popup reaches the list by id, which qmllint
// reads as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.FieldWidgets
import Trelliq.CloudIssueListProjectViewMode

// The day picker of a tapped date cell, made anew each time it opens so that it starts on
// the cell's day; a picked day is written to the cell's field, a dismissal sends nothing.
Loader {
    id: root

    required property CloudIssueListAdapter list

    readonly property var picker: list.datePicker

    active: root.picker.initial !== undefined
    sourceComponent: Popup {
        enter: null
        exit: null
        parent: Overlay.overlay
        visible: true
        // Has the keys while open, so that Escape closes it.
        focus: true
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: parent ? Math.min(360, parent.width - 32) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        onClosed: root.list.dismissDatePicker()
        background: Rectangle {
            radius: 12
            color: Theme.colors.TextFieldBackground
        }
        DayPicker {
            objectName: "cloudIssueDayPicker"
            width: parent.width
            initial: new Date(root.picker.initial[0], root.picker.initial[1] - 1, root.picker.initial[2])
            from: new Date(root.picker.first[0], root.picker.first[1] - 1, root.picker.first[2])
            to: new Date(root.picker.last[0], root.picker.last[1] - 1, root.picker.last[2])
            onPicked: function(day) { root.list.pickDate(day.getFullYear(), day.getMonth() + 1, day.getDate()); }
            onCancelled: root.list.dismissDatePicker()
        }
    }
}
