pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// Grouping by status, assignee or priority; the chosen row is checked, and a
// tap on it again stops grouping.
ListSheet {
    id: sheet

    required property CloudIssueListAdapter list

    objectName: "cloudIssueListGroupBySheet"
    snaps: [0.3, 0.5, 1.0]
    dialogOnTablet: false

    Column {
        anchors.fill: parent
        anchors.margins: 12
        Repeater {
            model: sheet.list.groupRows
            delegate: ItemDelegate {
                id: groupRow

                required property var modelData

                objectName: "groupBy_" + modelData.fieldId
                width: parent.width
                onClicked: sheet.list.selectGroup(modelData.fieldId)
                contentItem: Item {
                    implicitHeight: 32
                    GlyphIcon {
                        objectName: "groupByMark"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        visible: groupRow.modelData.mark !== "priority"
                        name: visible ? groupRow.modelData.mark : "chevronDown"
                        color: Theme.colors.GrayText
                    }
                    // Priority's mark: an upward chevron inside an accent ring.
                    Rectangle {
                        objectName: "groupByPriorityMark"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: groupRow.modelData.mark === "priority"
                        width: 20
                        height: 20
                        radius: 10
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.colors.AccentColor
                        GlyphIcon {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            name: "chevronUp"
                            color: Theme.colors.AccentColor
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: groupRow.modelData.title
                        font.pixelSize: 16
                        color: Theme.colors.GrayText
                    }
                    GlyphIcon {
                        objectName: "groupByCheck"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: groupRow.modelData.checked
                        name: "check"
                        width: 20
                        height: 20
                        color: Theme.colors.AccentColor
                    }
                }
            }
        }
    }
}
