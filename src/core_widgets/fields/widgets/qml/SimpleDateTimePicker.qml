import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.FieldWidgets

// A card with a calendar and the selected day; a tap opens the day picker.
// Each newly picked day goes to `datePicked` before the card shows it.
Rectangle {
    id: root

    property alias initialDate: chooser.initialDate
    property alias dateFormat: chooser.dateFormat
    property int boxHeight: 55
    // The app's texts by key, with the English fallback; the screen gives its own.
    property var translate: function(key, fallback) { return fallback }

    // The picked day at local midnight.
    signal datePicked(date day)

    implicitWidth: 240
    implicitHeight: root.boxHeight
    radius: 7
    color: Theme.colors.TextFieldBackground

    SimpleDatePicker {
        id: chooser
        onDatePicked: function(day) { root.datePicked(day); }
    }

    TapHandler {
        onTapped: chooser.tap()
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 12
        spacing: 8

        CalendarGlyph {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.colors.AccentColor
        }
        Text {
            textFormat: Text.PlainText
            objectName: "simpleDateText"
            anchors.verticalCenter: parent.verticalCenter
            text: chooser.hasSelection ? chooser.selectedText : root.translate.call(root, "selectADate", "Select a date")
            color: chooser.hasSelection ? Theme.colors.PrimaryText : Theme.colors.GrayText
            font.pixelSize: 14
        }
    }

    Popup {

        // Shown and gone at once: the chooser decides when.

        enter: null

        exit: null
        objectName: "simpleDatePicker"
        parent: Overlay.overlay
        visible: chooser.pickerOpen
        modal: true
        closePolicy: Popup.NoAutoClose
        width: parent ? Math.min(360, parent.width - 32) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        background: Rectangle {
            radius: 5
            color: Theme.colors.TextFieldBackground
        }

        DayPicker {
            width: parent.width
            initial: chooser.pickerStart
            from: chooser.firstDate
            to: chooser.lastDate
            cancelText: root.translate.call(root, "cancel", "Cancel")
            onPicked: function(day) { chooser.pick(day); }
            onCancelled: chooser.cancel()
        }
    }
}
