pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The issue field of the Tempo forms: the picked issue or a hint; a tap opens
// the sheet of sections and search, a cross drops the pick.
Column {
    id: picker

    required property var issue
    property var sections: []
    property var favoriteIssues: []
    property bool stars: false

    signal issuePicked(var entry)
    signal issueCleared()

    spacing: 10

    IssuePickerController {
        id: controller

        sections: picker.sections
        favoriteIssues: picker.favoriteIssues
        stars: picker.stars
        onPicked: entry => picker.issuePicked(entry)
    }

    Row {
        spacing: 2
        Label {
            textFormat: Text.PlainText
            text: Texts.text("issue", "Issue")
            color: Theme.colors.GrayText
            font.pixelSize: 14
        }
        Label {
            textFormat: Text.PlainText
            text: "*"
            color: Theme.colors.RedColor
            font.pixelSize: 14
        }
    }
    Rectangle {
        objectName: "tempoIssuePicker"
        width: picker.width
        height: 60
        radius: 4
        color: Theme.colors.TextFieldBackground
        TapHandler { onTapped: controller.openSheet() }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: pickerClear.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            // The issue type's icon sits close to the key it marks.
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                NetworkImage {
                    objectName: "tempoIssuePickerIcon"
                    visible: (picker.issue?.iconUrl ?? "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    url: picker.issue?.iconUrl ?? ""
                }
                Label {
                    objectName: "tempoIssuePickerKey"
                    visible: picker.issue !== undefined && picker.issue !== null
                    textFormat: Text.PlainText
                    text: picker.issue ? picker.issue.key : ""
                    color: Theme.colors.AccentColor
                    font.pixelSize: 15
                    font.weight: Font.Medium
                }
            }
            Label {
                width: parent.width - x
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: picker.issue ? picker.issue.summary : Texts.text("selectIssue", "Select issue")
                color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.TextFieldBackground)
                font.pixelSize: 14
            }
        }
        ToolButton {
            id: pickerClear

            objectName: "tempoIssuePickerClear"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: picker.issue !== undefined && picker.issue !== null
            contentItem: GlyphIcon { name: pickerClear.enabled ? "close" : "chevronDown"; color: Theme.colors.GrayText }
            onClicked: picker.issueCleared()
        }
    }

    Popup {
        id: sheet

        objectName: "tempoIssuePickerSheet"
        parent: Overlay.overlay
        visible: controller.open
        modal: true
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.8 : 0
        y: parent ? parent.height - height : 0
        padding: 0
        onClosed: if (controller.open) controller.closeSheet()
        background: Rectangle { color: Theme.colors.TextFieldBackground; radius: 16 }

        IssuePickerSheet {
            anchors.fill: parent
            controller: controller
        }
    }
}
