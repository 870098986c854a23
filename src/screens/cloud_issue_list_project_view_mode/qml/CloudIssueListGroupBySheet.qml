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
                    Label {
                        textFormat: Text.PlainText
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
