pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// The assignee picker: a search row above the issue's assignable users;
// "Unassigned" heads the list while nothing is typed. A tapped row closes
// the picker with that user.
Item {
    id: sheet

    required property string issueKey
    required property string projectKey

    objectName: "assigneePicker"
    implicitWidth: 360
    implicitHeight: 480

    AssigneeSheetAdapter {
        id: adapter

        issueKey: sheet.issueKey
        projectKey: sheet.projectKey
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            Label {
                textFormat: Text.PlainText
                text: "\u2315"
                font.pixelSize: 20
                color: Theme.colors.GrayText
            }
            TextField {
                id: search

                objectName: "assigneeSearch"
                Layout.fillWidth: true
                placeholderText: Texts.text("searchAssignee", "Search assignee")
                placeholderTextColor: Theme.colors.Hint
                background: Item {}
                color: Theme.colors.GrayText
                onTextChanged: adapter.searchChanged(text)
            }
            ToolButton {
                objectName: "assigneeSearchClear"
                visible: search.text !== ""
                text: "\u2715"
                onClicked: search.text = ""
            }
        }

        Column {
            objectName: "assigneeLoading"
            visible: adapter.kind === "AssigneesLoading"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            Repeater {
                model: 18
                Row {
                    x: 10
                    spacing: 10
                    Rectangle {
                        width: 50
                        height: 50
                        radius: 25
                        color: Theme.colors.ShimmerBase
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 200
                        height: 15
                        color: Theme.colors.ShimmerBg
                    }
                }
            }
        }

        ListView {
            objectName: "assigneeList"
            visible: adapter.kind === "AssigneesLoaded"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: adapter.data.users ?? []
            delegate: ItemDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: "assignee_" + index
                width: ListView.view.width
                height: 50
                onClicked: adapter.choose(row.index)
                contentItem: RowLayout {
                    spacing: 10
                    NetworkImage {
                        implicitWidth: 35
                        implicitHeight: 35
                        url: row.modelData.avatar
                    }
                    // The texts take the rest of the row, so every name starts beside its picture.
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "assigneeName"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: row.modelData.displayName
                            color: Theme.colors.GrayText
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "assigneeSubtitle"
                            Layout.fillWidth: true
                            text: row.modelData.subtitle
                            font.pixelSize: 12
                            color: Theme.colors.LightGrayText
                        }
                    }
                }
            }
        }
    }
}
