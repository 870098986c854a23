pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.LogWork

// The loaded form: the stopwatch and the logged time, the start day, the
// time spent, a new remaining estimate and a description.
Flickable {
    id: root

    required property LogWorkFormController form

    signal pulled(real overshoot)

    objectName: "logWorkForm"
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    onDragEnded: root.pulled(verticalOvershoot)

    component FieldLabel: Label {
        property bool required: false
        property string label

        textFormat: Text.StyledText
        text: label + (required ? " <font color=\"" + Theme.colors.RedColor + "\">*</font>" : "")
        font.pixelSize: 12
        color: Theme.colors.LightGrayText
    }

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        RowLayout {
            spacing: 12
            Item {
                implicitWidth: 60
                implicitHeight: 60
                PelmoraIcon {
                    objectName: "logWorkClock_" + root.form.clockIcon
                    anchors.fill: parent
                    visible: root.form.clockIcon !== ""
                    name: root.form.clockIcon
                }
                SvgImage {
                    objectName: "logWorkClock_empty"
                    anchors.fill: parent
                    visible: root.form.clockIcon === ""
                    svg: PelmoraSVGIcons.emptyStopwatch()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "logWorkLogged"
                    Layout.fillWidth: true
                    textFormat: Text.StyledText
                    text: "<font color=\"" + Theme.colors.AccentColor + "\">" + Texts.text("logged", "Logged") + ": </font>"
                          + root.form.loggedText
                    color: Theme.colors.PrimaryColor
                }
                Label {
                    objectName: "logWorkOriginalEstimate"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: Texts.text("originalEstimate", "Original Estimate") + ": " + root.form.originalEstimateText
                    color: Theme.colors.GrayText
                }
            }
        }

        FieldLabel {
            label: Texts.text("date", "Date")
            required: true
        }
        SimpleDateTimePicker {
            objectName: "logWorkDate"
            Layout.fillWidth: true
            initialDate: root.form.selectedDate
            dateFormat: "ddd , M/d/yyyy"
            onDatePicked: function(day) { root.form.pickDate(day); }
        }

        FieldLabel {
            label: Texts.text("timeSpent", "TimeSpent")
            required: true
        }
        CreateTextInput {
            objectName: "logWorkTimeSpent"
            Layout.fillWidth: true
            maxLines: 1
            hintText: "(eg. 3w 4d 12h)"
            text: root.form.timeSpent
            onTextChanged: root.form.setTimeSpent(text)
        }

        FieldLabel {
            label: Texts.text("remainingEstimate", "Remaining Estimate")
        }
        CreateTextInput {
            objectName: "logWorkRemainingEstimate"
            Layout.fillWidth: true
            maxLines: 1
            hintText: "(eg. 3w 4d 12h)"
            text: root.form.remainingEstimate
            onTextChanged: root.form.setRemainingEstimate(text)
        }

        FieldLabel {
            label: Texts.text("description", "Description")
        }
        CreateTextInput {
            objectName: "logWorkDescription"
            Layout.fillWidth: true
            maxLines: 1
            hintText: Texts.text("startTypingHere", "Start typing here")
            text: root.form.description
            onTextChanged: root.form.setDescription(text)
        }
    }
}
