pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.IssueDetails

// Deletes one worklog after the person chose how the remaining estimate changes.
Page {
    id: screen

    required property string worklogId
    required property string issueKey

    objectName: "deleteWorkLogHistoryScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    DeleteWorkLogHistoryController {
        id: controller

        worklogId: screen.worklogId
        issueKey: screen.issueKey
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "deleteWorklogBack"
                text: "\u2190"
                onClicked: controller.back()
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: Texts.text("deleteLogWork", "Delete Log Work")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            BusyIndicator {
                visible: controller.isDeleting
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            ToolButton {
                objectName: "deleteWorklogAction"
                visible: !controller.isDeleting
                text: Texts.text("delete", "Delete")
                palette.buttonText: Theme.colors.RedColor
                onClicked: controller.deleteLogWork()
            }
        }
    }

    component ClearableInput: RowLayout {
        id: clearable

        property alias objectPrefix: input.objectName
        property alias hint: input.hintText
        property alias value: input.text

        signal edited(string text)
        signal cleared()

        CreateTextInput {
            id: input

            Layout.fillWidth: true
            maxLines: 1
            onTextChanged: clearable.edited(text)
        }
        ToolButton {
            objectName: input.objectName + "Clear"
            text: "\u2715"
            palette.buttonText: Theme.colors.AccentColor
            onClicked: clearable.cleared()
        }
    }

    ColumnLayout {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        Label {
            textFormat: Text.PlainText
            text: Texts.text("remainingEstimate", "Remaining Estimate") + " (eg. 3w 4d 12h)"
            font.pixelSize: 12
            color: Theme.colors.LightGrayText
        }
        ClearableInput {
            Layout.fillWidth: true
            objectPrefix: "deleteWorklogSetTo"
            hint: Texts.text("setTo", "Set to") + " (eg. 3w 4d 12h)"
            value: controller.setTo
            onEdited: function(text) { controller.setSetTo(text); }
            onCleared: controller.clearSetTo()
        }
        // Above its field: the whole hint would not fit inside one on a phone.
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: Texts.text("increaseEstimatedTimeRemainingBy", "Increase estimated time remaining by")
            font.pixelSize: 12
            color: Theme.colors.LightGrayText
        }
        ClearableInput {
            Layout.fillWidth: true
            objectPrefix: "deleteWorklogIncreaseBy"
            hint: "(eg. 3w 4d 12h)"
            value: controller.increaseBy
            onEdited: function(text) { controller.setIncreaseBy(text); }
            onCleared: controller.clearIncreaseBy()
        }
        WorklogCheckBoxes {
            labelColor: Theme.colors.PrimaryColor
            adjustAutomatically: controller.adjustAutomatically
            useExistingEstimate: controller.useExistingEstimate
            onAdjustAutomaticallyToggled: controller.toggleAdjustAutomatically()
            onUseExistingEstimateToggled: controller.toggleUseExistingEstimate()
        }
    }
}
