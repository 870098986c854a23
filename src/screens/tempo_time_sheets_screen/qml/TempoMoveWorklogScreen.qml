pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.TempoTimeSheets

// Moves a Data Center worklog to another issue: what is moved, the target, an
// optional remaining estimate, the day and the description.
Page {
    id: screen

    property string worklogId
    property string languageCode: "en"
    property string issueKey

    readonly property var state: adapter.data

    objectName: "tempoMoveWorklog"
    background: Rectangle { color: Theme.colors.Background }

    TempoMoveWorklogAdapter {
        id: adapter

        worklogId: screen.worklogId
        languageCode: screen.languageCode
        issueKey: screen.issueKey
    }

    header: TempoTitleBar {
        title: Texts.text("moveWorklog", "Move Worklog")
        backArrow: adapter.kind !== "TempoMoveWorklogInitial"
        onBack: adapter.back()
        ToolButton {
            objectName: "tempoMoveSave"
            visible: adapter.kind === "TempoMoveWorklogLoaded" && !adapter.saving
            contentItem: GlyphIcon { name: "check"; color: Theme.colors.AccentColor }
            onClicked: adapter.move()
        }
        BusyIndicator {
            objectName: "tempoMoveSaving"
            running: visible
            visible: adapter.saving
            width: 32
            height: 32
        }
    }

    BusyIndicator {
        objectName: "tempoMoveLoading"
        running: visible
        visible: adapter.kind === "TempoMoveWorklogInitial"
        anchors.centerIn: parent
    }

    // Pulled down past its top, the error view loads the move again.
    Flickable {
        objectName: "tempoMoveError"
        visible: adapter.kind === "TempoMoveWorklogError"
        anchors.fill: parent
        contentHeight: height
        // As tall as the view: only a pull moves it.
        flickableDirection: Flickable.VerticalFlick
        onDragEnded: if (contentY < -60) adapter.reload()

        Label {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: Texts.text("somethingWentWrong", "Something went wrong.")
            color: Theme.colors.GrayText
        }
    }

    Flickable {
        visible: adapter.kind === "TempoMoveWorklogLoaded"
        anchors.fill: parent
        contentHeight: column.height + 32
        clip: true

        Column {
            id: column

            x: 16
            y: 16
            width: screen.width - 32
            spacing: 16

            Label {
                objectName: "tempoMoveSentence"
                width: column.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: (screen.state.opening ?? "") + (screen.state.time ?? "") + (screen.state.rest ?? "")
                color: Theme.colors.GrayText
                font.pixelSize: 16
            }
            IssuePickerWithFilters {
                width: column.width
                issue: adapter.target
                sections: screen.state.sections ?? []
                favoriteIssues: screen.state.favoriteIssues ?? []
                stars: true
                onIssuePicked: entry => adapter.pickIssue(entry)
                onIssueCleared: adapter.clearIssue()
            }
            LogTimeField {
                objectName: "tempoMoveRemaining"
                inputName: "tempoMoveRemainingInput"
                width: column.width
                label: Texts.text("remainingEstimate", "Remaining Estimate")
                hint: "0h"
                value: adapter.remainingEstimate
                onEdited: text => adapter.setRemainingEstimate(text)
                onCleared: adapter.clearRemainingEstimate()
            }
            Label {
                objectName: "tempoMoveDate"
                textFormat: Text.PlainText
                text: Texts.text("date", "Date") + ": " + (screen.state.date ?? "")
                color: Theme.colors.GrayText
            }
            Rectangle {
                width: column.width
                height: 1
                color: Theme.colors.LightGrayText
            }
            Label {
                objectName: "tempoMoveDescription"
                width: column.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: Texts.text("description", "Description") + ": " + (screen.state.description ?? "")
                color: Theme.colors.GrayText
            }
        }
    }
}
