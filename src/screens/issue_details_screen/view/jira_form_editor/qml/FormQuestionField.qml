pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.FieldWidgets
import Trelliq.IssueDetails

// One question of the form editor by its kind: a choice list, a text, a date, a date and a
// time, the question's files, or its answer read-only; the required message under it.
ColumnLayout {
    id: field

    required property var question
    required property EditJiraFormController editor
    readonly property string kind: field.question.kind
    // The question whose picker is open: "date" or "time".
    property string picking: ""

    objectName: "formQuestion:" + field.question.id
    spacing: 6

    Label {
        textFormat: Text.PlainText
        objectName: "formQuestionLabel"
        Layout.fillWidth: true
        text: field.question.label
        color: Theme.colors.PrimaryText
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
    ComboBox {
        objectName: "formChoice"
        Layout.fillWidth: true
        visible: field.kind === "cd"
        model: field.question.choices
        textRole: "label"
        valueRole: "id"
        currentIndex: field.question.choices.findIndex(choice => choice.id === field.question.choice)
        displayText: currentIndex < 0 ? "" : currentText
        onActivated: field.editor.choose(field.question.id, currentValue)
    }
    TextArea {
        objectName: "formText"
        Layout.fillWidth: true
        visible: field.kind === "rt"
        placeholderText: Texts.text("typeHere", "Type here\u2026")
        placeholderTextColor: Theme.colors.Hint
        wrapMode: TextEdit.Wrap
        text: field.question.text
        color: Theme.colors.PrimaryText
        Layout.minimumHeight: 3 * font.pixelSize * 1.5
        Layout.maximumHeight: 6 * font.pixelSize * 1.5
        background: Rectangle {
            radius: 12
            color: Theme.colors.TextFieldBackground
        }
        onTextChanged: field.editor.setText(field.question.id, text)
    }
    RowLayout {
        Layout.fillWidth: true
        visible: field.kind === "da" || field.kind === "dt"
        spacing: 8

        TextField {
            objectName: "formDate"
            Layout.fillWidth: true
            readOnly: true
            placeholderText: Texts.text("date", "Date")
            placeholderTextColor: Theme.colors.Hint
            text: field.question.date
            background: Rectangle {
                radius: 12
                color: Theme.colors.TextFieldBackground
            }
        }
        ToolButton {
            objectName: "formDatePick"
            contentItem: CalendarGlyph {
                color: Theme.colors.AccentColor
            }
            onClicked: field.picking = "date"
        }
        TextField {
            objectName: "formTime"
            Layout.fillWidth: true
            visible: field.kind === "dt"
            readOnly: true
            placeholderText: Texts.text("time", "Time")
            placeholderTextColor: Theme.colors.Hint
            text: field.question.time
            background: Rectangle {
                radius: 12
                color: Theme.colors.TextFieldBackground
            }
        }
        ToolButton {
            objectName: "formTimePick"
            visible: field.kind === "dt"
            text: "\u{1F552}"
            palette.buttonText: Theme.colors.AccentColor
            onClicked: field.picking = "time"
        }
    }
    FormFileStrip {
        Layout.fillWidth: true
        visible: field.kind === "at"
        files: field.question.files
        removable: true
        onRemoveTapped: function(fileId) { field.editor.askRemoveFile(field.question.id, fileId); }
    }
    TextField {
        objectName: "formReadOnly"
        Layout.fillWidth: true
        visible: field.kind === ""
        readOnly: true
        text: field.question.readOnly
        background: Rectangle {
            radius: 12
            color: Theme.colors.TextFieldBackground
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "formQuestionMessage"
        visible: field.question.message !== ""
        text: field.question.message
        color: Theme.colors.RedColor
        font.pixelSize: 12
    }

    Popup {
        objectName: "formDatePicker"
        parent: Overlay.overlay
        visible: field.picking === "date"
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
            objectName: "formDayPicker"
            width: parent.width
            initial: field.editor.pickerDay(field.question.id)
            from: field.editor.firstDate
            to: field.editor.lastDate
            cancelText: Texts.text("cancel", "Cancel")
            onPicked: function(day) {
                field.picking = "";
                field.editor.pickDate(field.question.id, day);
            }
            onCancelled: field.picking = ""
        }
    }
    Popup {
        objectName: "formTimePicker"
        parent: Overlay.overlay
        visible: field.picking === "time"
        modal: true
        closePolicy: Popup.NoAutoClose
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        background: Rectangle {
            radius: 12
            color: Theme.colors.TextFieldBackground
        }

        TimePicker {
            objectName: "formTimeWheels"
            hour: field.editor.nowHour()
            minute: field.editor.nowMinute()
            cancelText: Texts.text("cancel", "Cancel")
            onPicked: function(hour, minute) {
                field.picking = "";
                field.editor.pickTime(field.question.id, hour, minute);
            }
            onCancelled: field.picking = ""
        }
    }
}
