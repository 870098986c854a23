// Not bound: inside the project screen this view is made by a Loader, where Qt 6.4 cannot
// build a bound file's inline components; they reach the view by id, which qmllint reads
// as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// The in-place edit of one field: the summary's text, or the rows to choose
// or tick; "Done" sends (the assignee sends at once). It closes itself once
// the change is written and the list read again.
ListSheet {
    id: sheet

    required property CloudIssueListAdapter list

    readonly property var edit: list.editSheet
    readonly property string kind: edit.sheet ?? ""
    readonly property bool ticks: kind === "checkbox" || kind === "labels"

    // Opens on this edit. Its heights and text are set from the edit itself: the bindings
    // above may not have seen the new edit yet when the screen hears of it and opens the sheet.
    function openFor(opened: var) {
        const shown = opened.sheet ?? "";
        snaps = shown === "summary" ? [0.25] : shown === "assignee" ? [0.3, 0.5, 1.0] : [1.0];
        summary.text = opened.text ?? "";
        open();
    }

    objectName: "cloudIssueEditSheet"
    dialogOnTablet: false

    Item {
        anchors.fill: parent
        anchors.margins: 12

        TextField {
            id: summary

            objectName: "editSummaryField"
            visible: sheet.kind === "summary"
            width: parent.width
            height: 45
            placeholderText: "Summary"
            placeholderTextColor: Theme.colors.Hint
        }

        ListView {
            objectName: "editSheetRows"
            visible: sheet.kind !== "summary"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: actions.top
            clip: true
            model: sheet.edit.rows ?? []
            footer: Item {
                width: 1
                height: sheet.kind === "labels" ? 100 : 0
            }
            delegate: ItemDelegate {
                id: choice

                required property var modelData
                required property int index

                objectName: "editRow_" + index
                width: ListView.view.width
                onClicked: sheet.list.chooseEditRow(index)
                contentItem: Row {
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        radius: sheet.ticks ? 3 : 9
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.colors.AccentColor
                        Rectangle {
                            anchors.centerIn: parent
                            width: 10
                            height: 10
                            radius: sheet.ticks ? 2 : 5
                            visible: choice.modelData.marked
                            color: Theme.colors.AccentColor
                        }
                    }
                    NetworkImage {
                        visible: choice.modelData.icon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: sheet.kind === "assignee" ? 25 : 16
                        height: width
                        round: sheet.kind === "assignee"
                        url: choice.modelData.icon
                    }
                    Label {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        width: choice.availableWidth - 60
                        elide: Text.ElideRight
                        text: choice.modelData.label
                        color: Theme.colors.PrimaryText
                    }
                }
            }
        }

        Item {
            id: actions

            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: 100
            height: sheet.kind === "assignee" ? 0 : 44
            BusyIndicator {
                anchors.centerIn: parent
                visible: sheet.list.busy
                running: visible
            }
            Button {
                objectName: "editDone"
                anchors.centerIn: parent
                visible: sheet.kind !== "assignee" && sheet.list.kind === "Loaded" && !sheet.list.busy
                flat: true
                text: "Done"
                onClicked: sheet.list.editDone(summary.text)
            }
        }
    }
}
