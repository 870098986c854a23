import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.FieldWidgets

// The date options of a search date field (Today, Yesterday, Last 7 days,
// Last 30 days, Pick a date) and, after the last, the day picker.
Item {
    id: root

    required property TextInputRow input

    Popup {

        // Shown and gone at once: the field decides when.

        enter: null

        exit: null
        id: options
        objectName: "searchDateOptions"
        parent: Overlay.overlay
        visible: root.input.dateOptionsOpen
        modal: true
        // A press on the dimmed rest closes the options, and the field hears
        // of it; the popup closing itself leaves the binding above in place.
        closePolicy: Popup.CloseOnPressOutside
        onClosed: {
            if (root.input.dateOptionsOpen)
                root.input.closeDateOptions();
        }
        Overlay.modal: Rectangle {
            color: "#8A000000"
        }
        // Phones: a sheet from the bottom with a drag handle; wide layouts: a dialog.
        width: parent ? Math.min(480, parent.width - (root.input.wideLayout ? 64 : 0)) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (root.input.wideLayout ? (parent.height - height) / 2 : parent.height - height) : 0
        padding: 0
        topPadding: root.input.wideLayout ? 8 : 0
        bottomPadding: 8
        background: Rectangle {
            objectName: "searchDateBox"
            radius: root.input.wideLayout ? 12 : 20
            color: Theme.colors.TextFieldBackground
        }

        ColumnLayout {
            width: parent.width
            spacing: 0
            Item {
                objectName: "searchDateHandle"
                visible: !root.input.wideLayout
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 8
                    radius: 4
                    color: Theme.colors.AccentColor
                }
            }
            Repeater {
                model: root.input.dateOptions
                ItemDelegate {
                    required property int index
                    required property string modelData
                    objectName: "searchDateOption" + index
                    Layout.fillWidth: true
                    text: modelData
                }
                onItemAdded: function(index, item) {
                    (item as ItemDelegate).clicked.connect(() => root.input.chooseDateOption(index));
                }
            }
        }
    }

    Popup {

        // Shown and gone at once: the field decides when.

        enter: null

        exit: null
        id: picker
        objectName: "searchDatePicker"
        parent: Overlay.overlay
        visible: root.input.datePickerOpen
        modal: true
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
            initial: root.input.today
            from: root.input.firstDate
            to: root.input.lastDate
            onPicked: function(day) { root.input.pickDate(day); }
            onCancelled: root.input.cancelDatePicker()
        }
    }
}
