pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// One field set of the Plan Time form: its item picker, then the plan's fields;
// the Period switch shows the end date, the non-working days and the split.
Flickable {
    id: fields

    required property PlanTempoTimeAdapter adapter
    // The field set's values.
    required property var values
    // "issue", "project" or "" (no picker).
    required property string picker
    // Names this page's controls for the tests.
    required property string prefix
    readonly property var form: fields.adapter.form
    readonly property var state: fields.adapter.data

    objectName: fields.prefix + "Fields"
    contentHeight: column.height + 32
    clip: true
    // Pulled down past the top, the form loads its pickers' lists again.
    onDragEnded: if (fields.contentY < -60) fields.adapter.reload()

    Column {
        id: column

        x: 16
        y: 16
        width: fields.width - 32
        spacing: 16

        IssuePickerWithFilters {
            visible: fields.picker === "issue"
            width: column.width
            issue: fields.form.issue
            sections: fields.state.sections ?? []
            favoriteIssues: fields.state.favoriteIssues ?? []
            stars: fields.state.stars ?? false
            onIssuePicked: entry => fields.adapter.pickIssue(entry)
            onIssueCleared: fields.adapter.clearIssue()
        }
        ProjectPicker {
            visible: fields.picker === "project"
            width: column.width
            label: Texts.text("project", "Project")
            hint: Texts.text("selectProject", "Select project")
            initialProject: fields.form.project
            projects: fields.state.projects ?? []
            onProjectSelected: project => fields.adapter.pickProject(project)
            onProjectCleared: fields.adapter.clearProject()
        }
        LogTimeField {
            objectName: fields.prefix + "Description"
            inputName: fields.prefix + "DescriptionInput"
            width: column.width
            label: Texts.text("description", "Description")
            hint: Texts.text("startTypingHere", "Start typing here")
            value: fields.values.description
            onEdited: text => fields.adapter.setDescription(text)
            onCleared: fields.adapter.setDescription("")
        }
        Row {
            spacing: 8
            Label {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: Texts.text("period", "Period")
                color: Theme.colors.GrayText
            }
            Switch {
                objectName: fields.prefix + "Period"
                checked: fields.values.period
                onToggled: fields.adapter.setPeriod(checked)
            }
        }
        Row {
            visible: fields.values.period
            spacing: 8
            Label {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: Texts.text("includeNonWorkingDays", "Include non-working days")
                color: Theme.colors.GrayText
            }
            Switch {
                objectName: fields.prefix + "NonWorkingDays"
                checked: fields.values.includeNonWorkingDays
                onToggled: fields.adapter.setIncludeNonWorkingDays(checked)
            }
        }
        LogTempoTimeDate {
            objectName: fields.prefix + "Date"
            width: column.width
            label: Texts.text("date", "Date")
            day: fields.values.date
            onPicked: day => fields.adapter.setDate(day)
        }
        LogTempoTimeDate {
            objectName: fields.prefix + "EndDate"
            visible: fields.values.period
            width: column.width
            label: Texts.text("endDate", "End Date")
            day: fields.values.endDate
            fallback: fields.values.date
            onPicked: day => fields.adapter.setEndDate(day)
        }
        LogTimeField {
            objectName: fields.prefix + "PlannedTime"
            inputName: fields.prefix + "PlannedTimeInput"
            width: column.width
            label: Texts.text("plannedTime", "Planned Time")
            hint: "0h"
            value: fields.values.plannedTime
            onEdited: text => fields.adapter.setPlannedTime(text)
            onFinished: fields.adapter.finishPlannedTime()
            onCleared: {
                fields.adapter.setPlannedTime("");
                fields.adapter.finishPlannedTime();
            }
        }
        LogTimeField {
            objectName: fields.prefix + "Mode"
            visible: fields.values.period
            width: column.width
            kind: "select"
            label: "Per day / Total"
            hint: Texts.text("selectAValue", "Select a value")
            value: fields.values.mode
            options: ["Per day", "Total"]
            inputName: fields.prefix + "ModeInput"
            boxName: fields.prefix + "ModeBox"
            optionName: fields.prefix + "Mode_"
            onChosen: (index, option) => fields.adapter.setMode(option)
            onCleared: fields.adapter.setMode("")
        }
    }
}
