pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// One issue on a phone: its first five fields as rows of name and value, the
// rest behind "More", the actions control after the first; a tap on the card opens the issue.
Item {
    id: card

    required property CloudIssueListAdapter list
    required property CloudIssueTableModel rows
    required property int row
    required property var cardFields
    property bool busy: false
    property bool inGroup: false
    property bool expanded: false

    readonly property real inset: inGroup ? 6 : 4

    objectName: "cloudIssueCard_" + row
    implicitHeight: content.height + 24 + 2 * 4

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: card.inset
        anchors.rightMargin: card.inset
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        color: Theme.colors.TextFieldBackground
        radius: 6
        border.width: 1
        border.color: Theme.colors.Shadow
    }
    // A tap that no value takes opens the issue.
    MouseArea {
        objectName: "cloudIssueCardTap"
        anchors.fill: parent
        onClicked: card.list.openIssue(card.rows, card.row)
    }

    Column {
        id: content

        x: card.inset + 12
        y: 4 + 12
        width: card.width - 2 * x
        Repeater {
            // A count, not the fields: a card the list hands another row keeps its field
            // rows and reads their values anew.
            model: card.expanded ? card.cardFields.length : Math.min(card.cardFields.length, 5)
            delegate: Row {
                id: fieldRow

                required property int index
                readonly property var modelData: card.cardFields[index] ?? ({})

                width: content.width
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
                    objectName: "cloudIssueCardCell_" + card.row + "_" + (fieldRow.modelData.fieldId ?? "")
                    anchors.verticalCenter: parent.verticalCenter
                    width: fieldRow.width - nameLabel.width - 8 - (fieldRow.index === 0 ? 28 : 0)
                    height: 24
                    list: card.list
                    rows: card.rows
                    row: card.row
                    value: fieldRow.modelData
                    inGroup: card.inGroup
                }
            }
        }
        ItemDelegate {
            objectName: "cloudIssueCardMore"
            visible: card.cardFields.length > 5
            x: (content.width - width) / 2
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

    // The card's actions at the first field row's end; while the issue is being written, the
    // busy ring in its place (one for the card, not one for each of its rows).
    AbstractButton {
        objectName: "cloudIssueCardActions_" + card.row
        visible: !card.busy
        x: content.x + content.width - width
        y: content.y + 2
        width: 24
        height: 24
        onClicked: card.list.cardActions(card.rows, card.row)
        contentItem: Label {
            textFormat: Text.PlainText
            text: "\u22EE"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 18
            font.bold: true
            color: Theme.colors.AccentColor
        }
    }
    BusyIndicator {
        objectName: "cloudIssueCardBusy"
        visible: card.busy
        running: visible
        x: content.x + content.width - width
        y: content.y
        width: 20
        height: 20
    }
}
