pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// The Tempo menu's tracker page: pick an issue, describe the work, start tracking.
Page {
    id: screen

    objectName: "tempoTracker"
    background: Rectangle { color: Theme.colors.Background }

    TrackerTempoController { id: tracker }

    header: TempoTitleBar {
        title: "Track Issue"
        backArrow: true
        onBack: tracker.back()
        ToolButton {
            objectName: "tempoTrackTime"
            contentItem: Label {
                textFormat: Text.PlainText
                text: "Track Time"
                color: Theme.colors.AccentColor
                font.bold: true
            }
            onClicked: tracker.track()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 32
        clip: true

        Column {
            id: column

            x: 16
            y: 16
            width: screen.width - 32
            spacing: 10

            LogTimeField {
                objectName: "tempoTrackerIssue"
                inputName: "tempoTrackerIssueInput"
                width: column.width
                label: Texts.text("issue", "Issue")
                hint: "Search issues..."
                required: true
                value: tracker.issueKey
                onEdited: text => tracker.search(text)
            }
            Repeater {
                model: tracker.results
                delegate: ItemDelegate {
                    id: row

                    required property var modelData

                    objectName: "tempoTrackerResult_" + row.modelData.key
                    width: column.width
                    text: row.modelData.key + "  " + row.modelData.summary
                    onClicked: tracker.pick(row.modelData)
                }
            }
            LogTimeField {
                objectName: "tempoTrackerDescription"
                inputName: "tempoTrackerDescriptionInput"
                width: column.width
                label: Texts.text("description", "Description")
                hint: Texts.text("description", "Description")
                value: tracker.description
                onEdited: text => tracker.setDescription(text)
            }
        }
    }
}
