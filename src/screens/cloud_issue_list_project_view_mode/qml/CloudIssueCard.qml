pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// One issue on a phone: its first five fields as rows of name and value, the
// rest behind "More"; a tap on the card opens the issue.
ItemDelegate {
    id: card

    required property CloudIssueListAdapter list
    required property CloudIssueTableModel rows
    required property int row
    required property var cardFields
    property bool busy: false
    property bool inGroup: false
    property bool expanded: false

    objectName: "cloudIssueCard_" + row
    padding: 12
    topInset: 4
    bottomInset: 4
    leftInset: inGroup ? 6 : 4
    rightInset: inGroup ? 6 : 4
    leftPadding: leftInset + 12
    rightPadding: rightInset + 12
    background: Rectangle {
        color: Theme.colors.TextFieldBackground
        radius: 6
        border.width: 1
        border.color: Theme.colors.Shadow
    }
    onClicked: list.openIssue(rows, row)

    contentItem: Column {
        spacing: 0
        Repeater {
            model: card.expanded ? card.cardFields : card.cardFields.slice(0, 5)
            delegate: Row {
                id: fieldRow

                required property var modelData
                required property int index

                width: card.availableWidth
                height: Math.max(nameLabel.implicitHeight, 24) + 8
                spacing: 8
                Label {
                    id: nameLabel

                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: fieldRow.modelData.name + ": "
                    font.bold: true
                    color: Theme.colors.GrayText
                }
                CloudIssueCell {
                    anchors.verticalCenter: parent.verticalCenter
                    width: fieldRow.width - nameLabel.width - 8 - (fieldRow.index === 0 ? 28 : 0)
                    height: 24
                    list: card.list
                    rows: card.rows
                    row: card.row
                    value: fieldRow.modelData
                }
                BusyIndicator {
                    visible: fieldRow.index === 0 && card.busy
                    running: visible
                    width: 20
                    height: 20
                }
            }
        }
        ItemDelegate {
            objectName: "cloudIssueCardMore"
            visible: card.cardFields.length > 5
            x: (card.availableWidth - width) / 2
            onClicked: card.expanded = !card.expanded
            contentItem: Row {
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    text: card.expanded ? "Less " : "More"
                    color: Theme.colors.AccentColor
                    font.bold: true
                }
                GlyphIcon {
                    name: "chevronDown"
                    rotation: card.expanded ? 180 : 0
                    width: 16
                    height: 16
                    color: Theme.colors.AccentColor
                }
            }
        }
    }
}
