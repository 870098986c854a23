pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.AppUtil
import Trelliq.BoardScreen

// The sprint form of either kind: name, goal, duration, start and end under an app bar with
// the kind's title and action; the pickers open over it as the controller says.
Page {
    id: view

    required property SprintFormController form

    background: Rectangle {
        color: Theme.colors.Background
    }

    header: ToolBar {
        contentHeight: Math.max(backButton.implicitHeight, saveButton.implicitHeight)
        background: Rectangle {
            color: Theme.colors.Background
        }
        ToolButton {
            id: backButton

            objectName: "sprintFormBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon {
                name: "back"
                color: Theme.colors.PrimaryText
            }
            onClicked: view.form.back()
        }
        Label {
            textFormat: Text.PlainText
            objectName: "sprintFormTitle"
            anchors.left: parent.left
            anchors.leftMargin: 52
            anchors.right: saveButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: view.form.title
            elide: Text.ElideRight
            font.pixelSize: 18
            font.bold: true
            color: Theme.colors.PrimaryText
        }
        ToolButton {
            id: saveButton

            objectName: "sprintFormSave"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: !view.form.saving
            text: view.form.actionText
            contentItem: Label {
                textFormat: Text.PlainText
                text: saveButton.text
                font.pixelSize: 16
                font.bold: true
                color: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.Background)
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: view.form.save()
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: rows.height
        clip: true

        Column {
            id: rows

            width: parent.width
            spacing: 16

            SingleSprintRow {
                width: rows.width
                label: Texts.text("sprintName", "Sprint Name")
                required: true
                TextField {
                    objectName: "sprintNameField"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    text: view.form.name
                    placeholderText: Texts.text("writeSprintNameHere", "Write sprint name here")
                    color: Theme.colors.PrimaryText
                    placeholderTextColor: Theme.colors.GrayText
                    background: null
                    onTextEdited: view.form.setName(text)
                }
            }
            SingleSprintRow {
                width: rows.width
                label: Texts.text("goal", "Goal")
                TextField {
                    objectName: "sprintGoalField"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    text: view.form.goal
                    placeholderText: Texts.text("writeSprintGoalHere", "Write sprint goal here")
                    color: Theme.colors.PrimaryText
                    placeholderTextColor: Theme.colors.GrayText
                    background: null
                    onTextEdited: view.form.setGoal(text)
                }
            }
            SingleSprintRow {
                width: rows.width
                label: Texts.text("duration", "Duration")
                ComboBox {
                    objectName: "sprintDurationField"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    model: view.form.durationItems
                    displayText: view.form.duration
                    flat: true
                    onActivated: function(index) {
                        Keyboard.closeKeyboard(view);
                        view.form.chooseDuration(index);
                    }
                }
            }
            SingleSprintRow {
                width: rows.width
                label: Texts.text("startDate", "")
                required: view.form.datesRequired
                SprintDateBox {
                    objectName: "sprintStartField"
                    text: view.form.startDate
                    onTapped: {
                        Keyboard.closeKeyboard(view);
                        view.form.openStartPicker();
                    }
                }
            }
            SingleSprintRow {
                width: rows.width
                label: Texts.text("endDate", "End Date")
                required: view.form.datesRequired
                boxOpacity: view.form.endLocked ? 0.5 : 1.0
                SprintDateBox {
                    objectName: "sprintEndField"
                    text: view.form.endDate
                    enabled: !view.form.endLocked
                    onTapped: view.form.openEndPicker()
                }
            }
        }
    }

    Popup {
        objectName: "sprintDayPicker"
        parent: Overlay.overlay
        visible: view.form.pickerStep === "startDay" || view.form.pickerStep === "endDay"
        modal: true
        closePolicy: Popup.NoAutoClose
        enter: null
        exit: null
        width: parent ? Math.min(360, parent.width - 32) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        background: Rectangle {
            radius: 5
            color: Theme.colors.TextFieldBackground
        }
        DayPicker {
            width: parent.width
            initial: view.form.pickerInitialDay
            from: view.form.pickerFirstDay
            to: view.form.pickerLastDay
            cancelText: Texts.text("cancel", "Cancel")
            onPicked: function(day) { view.form.pickDay(day); }
            onCancelled: view.form.cancelPicker()
        }
    }

    Popup {
        objectName: "sprintTimePicker"
        parent: Overlay.overlay
        visible: view.form.pickerStep === "startTime" || view.form.pickerStep === "endTime"
        modal: true
        closePolicy: Popup.NoAutoClose
        enter: null
        exit: null
        width: parent ? Math.min(320, parent.width - 32) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        background: Rectangle {
            radius: 5
            color: Theme.colors.TextFieldBackground
        }
        TimePicker {
            width: parent.width
            hour: view.form.pickerHour
            minute: view.form.pickerMinute
            okText: Texts.text("ok", "OK")
            cancelText: Texts.text("cancel", "Cancel")
            onPicked: function(hour, minute) { view.form.pickTime(hour, minute); }
            onCancelled: view.form.cancelPicker()
        }
    }
}
