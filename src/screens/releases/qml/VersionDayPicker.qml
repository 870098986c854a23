// Not bound: the releases tab is made by a Loader inside the project screen, where Qt 6.4
// cannot build a bound file's inline components; the popup reaches the sheet by id, which the
// linter reads as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.FieldWidgets
import Trelliq.Releases

// The day picker of a version sheet, open while the sheet picks a date.
Loader {
    id: root

    required property VersionSheet sheet

    active: root.sheet.picking !== ""
    sourceComponent: Popup {
        enter: null
        exit: null
        parent: Overlay.overlay
        visible: true
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        width: parent ? Math.min(360, parent.width - 32) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        onClosed: root.sheet.dismissPicker()
        background: Rectangle {
            radius: 12
            color: Theme.colors.TextFieldBackground
        }
        DayPicker {
            objectName: "versionDayPicker"
            width: parent.width
            initial: new Date(root.sheet.pickerInitial[0], root.sheet.pickerInitial[1] - 1, root.sheet.pickerInitial[2])
            from: new Date(root.sheet.firstYear, 0, 1)
            to: new Date(root.sheet.lastYear, 0, 1)
            onPicked: function(day) { root.sheet.pick(day.getFullYear(), day.getMonth() + 1, day.getDate()); }
            onCancelled: root.sheet.dismissPicker()
        }
    }
}
