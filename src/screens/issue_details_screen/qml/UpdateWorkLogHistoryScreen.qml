pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.IssueDetails

// Edits one worklog: its start, time spent, description and how the
// remaining estimate follows.
Page {
    id: screen

    required property string timeSpent
    required property string started
    required property string issueKey
    required property string worklogId
    property string comment

    objectName: "updateWorkLogHistoryScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    UpdateWorkLogHistoryController {
        id: controller

        timeSpent: screen.timeSpent
        started: screen.started
        issueKey: screen.issueKey
        worklogId: screen.worklogId
        comment: screen.comment
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "updateWorklogBack"
                text: "\u2190"
                onClicked: controller.back()
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: Texts.text("updateLogWork", "Update Log Work")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            ToolButton {
                objectName: "updateWorklogAction"
                text: controller.isUpdating ? "" : Texts.text("update", "Update")
                font.pixelSize: 12
                palette.buttonText: Theme.colors.PrimaryColor
                onClicked: controller.update()
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: controller.isUpdating
                    running: visible
                    implicitWidth: 20
                    implicitHeight: 20
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: form

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            Label {
                textFormat: Text.PlainText
                text: Texts.text("startDate", "Start Date")
                font.pixelSize: 12
                color: Theme.colors.LightGrayText
            }
            SimpleDateTimePicker {
                objectName: "updateWorklogStart"
                Layout.fillWidth: true
                initialDate: controller.startAt
                dateFormat: "d MMM yyyy"
                onDatePicked: function(day) { controller.pickDay(day); }
            }
            Label {
                objectName: "updateWorklogStartTime"
                textFormat: Text.PlainText
                text: controller.startText
                color: Theme.colors.GrayText
            }
            Label {
                textFormat: Text.PlainText
                text: Texts.text("timeSpent", "Time Spent")
                font.pixelSize: 12
                color: Theme.colors.LightGrayText
            }
            CreateTextInput {
                objectName: "updateWorklogTimeSpent"
                Layout.fillWidth: true
                maxLines: 1
                hintText: screen.timeSpent
                text: controller.timeSpentValue
                onTextChanged: controller.setTimeSpent(text)
            }
            Label {
                textFormat: Text.PlainText
                text: Texts.text("remainingEstimate", "Remaining Estimate") + " (eg. 3w 4d 12h)"
                font.pixelSize: 12
                color: Theme.colors.LightGrayText
            }
            CreateTextInput {
                objectName: "updateWorklogRemaining"
                Layout.fillWidth: true
                maxLines: 1
                text: controller.remainingEstimate
                onTextChanged: controller.setRemainingEstimate(text)
            }
            WorklogCheckBoxes {
                adjustAutomatically: controller.adjustAutomatically
                useExistingEstimate: controller.useExistingEstimate
                onAdjustAutomaticallyToggled: controller.toggleAdjustAutomatically()
                onUseExistingEstimateToggled: controller.toggleUseExistingEstimate()
            }
            Label {
                textFormat: Text.PlainText
                text: Texts.text("description", "Description")
                font.pixelSize: 12
                color: Theme.colors.LightGrayText
            }
            CreateTextInput {
                objectName: "updateWorklogDescription"
                Layout.fillWidth: true
                text: controller.description
                onTextChanged: controller.setDescription(text)
            }
        }
    }
}
