pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.TempoTimeSheets

// "Submit Timesheet": a comment and the reviewer who is to approve the period.
Page {
    id: screen

    property var reviewers: []
    property string periodStart
    property string periodEnd
    property string approvalPeriod

    objectName: "submitTempoTimesheetForm"
    background: Rectangle { color: Theme.colors.Background }

    SubmitTimesheetFormController {
        id: form

        reviewers: screen.reviewers
        periodStart: screen.periodStart
        periodEnd: screen.periodEnd
        approvalPeriod: screen.approvalPeriod
    }

    header: TempoTitleBar {
        title: Texts.text("submitTimesheet", "Submit Timesheet")
        backArrow: true
        onBack: Nav.Navigator.pop()
        ToolButton {
            objectName: "submitTimesheetSend"
            visible: !form.submitting
            contentItem: Label {
                textFormat: Text.PlainText
                text: Texts.text("submit", "Submit")
                color: Theme.colors.AccentColor
                font.bold: true
            }
            onClicked: form.submit()
        }
        BusyIndicator {
            objectName: "submitTimesheetSending"
            visible: form.submitting
            running: visible
            width: 24
            height: 24
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: form.loading
        running: visible
    }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 20
        visible: !form.loading

        LogTimeField {
            objectName: "submitDescription"
            width: parent.width
            label: Texts.text("description", "Description")
            hint: Texts.text("startTypingHere", "Start typing here")
            value: form.description
            onEdited: function(text) { form.setDescription(text); }
            onCleared: form.clearDescription()
        }
        LogTimeField {
            objectName: "submitReviewer"
            width: parent.width
            kind: "select"
            required: true
            label: Texts.text("reviewer", "Reviewer")
            hint: Texts.text("pleaseSelect", "Please Select")
            options: form.reviewerNames
            value: form.selectedName
            inputName: "reviewerPickerInput"
            boxName: "reviewerPickerField"
            optionName: "reviewerPickerRow_"
            onChosen: index => form.pickReviewer(index)
            onCleared: form.clearReviewer()
        }
    }
}
