pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets
import Trelliq.FieldWidgets

// The fields of the Log Time form, in their order; which ones show, and which
// are required, the adapter says.
Flickable {
    id: fields

    required property LogTempoTimeAdapter adapter
    readonly property var form: fields.adapter.form
    readonly property var state: fields.adapter.data

    contentHeight: column.height + 32
    clip: true
    // Pulled down past the top, the form asks Tempo again; the fields keep what was typed.
    onDragEnded: if (fields.contentY < -60) fields.adapter.reload()

    Column {
        id: column

        x: 16
        y: 16
        width: fields.width - 32
        spacing: 16

        IssuePickerWithFilters {
            width: column.width
            issue: fields.form.issue
            sections: fields.state.sections ?? []
            favoriteIssues: fields.state.favoriteIssues ?? []
            stars: fields.state.stars ?? false
            onIssuePicked: entry => fields.adapter.pickIssue(entry)
            onIssueCleared: fields.adapter.clearIssue()
        }
        LogTimeField {
            objectName: "logTempoTimeDescription"
            inputName: "logTempoTimeDescriptionInput"
            width: column.width
            label: Texts.text("description", "Description")
            hint: Texts.text("startTypingHere", "Start typing here")
            required: fields.form.descriptionRequired
            value: fields.form.description
            onEdited: text => fields.adapter.setDescription(text)
        }
        LogTempoTimeWorker {
            objectName: "logTempoTimeWorker"
            visible: fields.form.showWorker
            width: column.width
            adapter: fields.adapter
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
                objectName: "logTempoTimePeriod"
                checked: fields.form.period
                onToggled: fields.adapter.setPeriod(checked)
            }
        }
        LogTempoTimeDate {
            objectName: "logTempoTimeDate"
            width: column.width
            label: Texts.text("date", "Date")
            day: fields.form.date
            onPicked: day => fields.adapter.setDate(day)
        }
        LogTempoTimeDate {
            objectName: "logTempoTimeEndDate"
            visible: fields.form.showEndDate
            width: column.width
            label: Texts.text("endDate", "End Date")
            day: fields.form.endDate
            fallback: fields.form.date
            onPicked: day => fields.adapter.setEndDate(day)
        }
        LogTimeField {
            objectName: "logTempoTimeWorked"
            inputName: "logTempoTimeWorkedInput"
            width: column.width
            label: Texts.text("worked", "Worked")
            hint: "0h"
            required: true
            value: fields.form.worked
            onEdited: text => fields.adapter.setWorked(text)
            onFinished: fields.adapter.finishWorked()
        }
        LogTimeField {
            objectName: "logTempoTimeBillable"
            inputName: "logTempoTimeBillableInput"
            visible: fields.form.showBillable
            width: column.width
            label: Texts.text("billable", "Billable")
            hint: "0h"
            value: fields.form.billable
            onEdited: text => fields.adapter.setBillable(text)
            onFinished: fields.adapter.finishBillable()
        }
        LogTimeField {
            objectName: "logTempoTimeRemaining"
            inputName: "logTempoTimeRemainingInput"
            width: column.width
            label: Texts.text("remainingEstimate", "Remaining Estimate")
            hint: "0h"
            required: fields.form.remainingRequired
            value: fields.form.remainingEstimate
            onEdited: text => fields.adapter.setRemainingEstimate(text)
            onFinished: fields.adapter.finishRemainingEstimate()
        }
        Row {
            visible: fields.form.showTimes
            spacing: 12
            LogTimeField {
                objectName: "logTempoTimeFrom"
                width: (column.width - 12) / 2
                kind: "select"
                label: Texts.text("from", "From")
                value: fields.form.from
                onTapped: fromPopup.open()
                onCleared: fields.adapter.clearFrom()
            }
            LogTimeField {
                objectName: "logTempoTimeTo"
                width: (column.width - 12) / 2
                kind: "select"
                label: Texts.text("to", "To")
                value: fields.form.to
                onTapped: toPopup.open()
                onCleared: fields.adapter.clearTo()
            }
        }
        Rectangle {
            visible: fields.form.attributes.length > 0
            width: column.width
            height: 1
            color: Theme.colors.LightGrayText
        }
        Repeater {
            model: fields.form.attributes
            delegate: LogTimeField {
                id: attribute

                required property var modelData
                required property int index

                objectName: "logTempoTimeAttribute" + attribute.index
                width: column.width
                label: attribute.modelData.name
                hint: Texts.text("selectValue", "Select a value")
                required: attribute.modelData.required
                kind: attribute.modelData.kind === "list" ? "select" : attribute.modelData.kind
                value: attribute.modelData.value
                checked: attribute.modelData.checked
                onEdited: text => fields.adapter.chooseAttribute(attribute.index, text)
                onToggled: on => fields.adapter.chooseAttribute(attribute.index, on)
                onCleared: fields.adapter.clearAttribute(attribute.index)
                options: attribute.modelData.kind === "list" ? attribute.modelData.options : []
                boxName: "logTempoTimeAttribute" + attribute.index + "Box"
                optionName: "logTempoTimeAttribute" + attribute.index + "_"
                onChosen: (index, option) => fields.adapter.chooseAttribute(attribute.index, option)
                // A list without options of its own asks its address for them.
                onTapped: fields.adapter.openExternalList(attribute.index)

                Connections {
                    target: fields.adapter
                    function onExternalListReady(index: int) {
                        if (index === attribute.index)
                            attribute.openOptions();
                    }
                }
            }
        }
    }

    TempoTimePopup {
        id: fromPopup

        objectName: "logTempoTimeFromPopup"
        hour: fields.form.fromHour
        minute: fields.form.fromMinute
        onPicked: (hour, minute) => fields.adapter.pickFrom(hour, minute)
    }
    TempoTimePopup {
        id: toPopup

        objectName: "logTempoTimeToPopup"
        hour: fields.form.toHour
        minute: fields.form.toMinute
        onPicked: (hour, minute) => fields.adapter.pickTo(hour, minute)
    }
}
