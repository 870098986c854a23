// Not bound: the parts made only when needed reach the view by id, unbound, since Qt 6.4
// cannot build a bound file's inline components where this view is made (inside a Loader,
// or as the base of another view); qmllint reads that as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.FieldWidgets

// A date, or a date and a time: a tap opens the day picker, then for a date
// and time the time picker; the cross clears the field.
BaseCreateWidget {
    id: root

    required property DateTimeRow date

    row: date
    onTapped: root.date.tap()
    extraShown: root.date.clearShown
    extra: Component {
        ClearWidget {
            objectName: "dateFieldClear"
            onClicked: root.date.clear()
        }
    }

    // The pickers are made while they are open.
    Loader {
        active: root.date.datePickerOpen
        sourceComponent: Popup {
            // Shown and gone at once: the field decides when.
            enter: null
            exit: null
            objectName: "dateFieldDayPicker"
            parent: Overlay.overlay
            visible: root.date.datePickerOpen
            modal: true
            // Opened and closed by the field alone, so the binding above holds.
            closePolicy: Popup.NoAutoClose
            width: parent ? Math.min(360, parent.width - 32) : 0
            x: parent ? (parent.width - width) / 2 : 0
            y: parent ? (parent.height - height) / 2 : 0
            background: Rectangle {
                radius: 12
                color: Theme.colors.TextFieldBackground
            }

            DayPicker {
                width: parent.width
                initial: root.date.initialDate
                from: root.date.firstDate
                to: root.date.lastDate
                onPicked: function(day) { root.date.pickDate(day); }
                onCancelled: root.date.cancelDatePicker()
            }
        }
    }

    Loader {
        active: root.date.timePickerOpen
        sourceComponent: Popup {
            // Shown and gone at once: the field decides when.
            enter: null
            exit: null
            objectName: "dateFieldTimePicker"
            parent: Overlay.overlay
            visible: root.date.timePickerOpen
            modal: true
            closePolicy: Popup.NoAutoClose
            x: parent ? (parent.width - width) / 2 : 0
            y: parent ? (parent.height - height) / 2 : 0
            background: Rectangle {
                radius: 12
                color: Theme.colors.TextFieldBackground
            }

            TimePicker {
                hour: root.date.lastHour
                minute: root.date.lastMinute
                onPicked: function(hour, minute) { root.date.pickTime(hour, minute); }
                onCancelled: root.date.cancelTimePicker()
            }
        }
    }
}
