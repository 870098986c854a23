// Not bound: inside the project screen this cell is made under a Loader, where Qt 6.4 cannot
// build a bound file's inline components; they reach the cell by id, which qmllint reads as
// unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// The value of one field of a card as its cell says: a text, a status badge, an
// icon or avatar with a name, or chips; a tap opens what the cell names. The cell
// is its own tap area and holds its text and, for the kinds that show one, a
// single part beside it. (A table's row draws its cells itself.)
MouseArea {
    id: cell

    required property CloudIssueListAdapter list
    required property CloudIssueTableModel rows
    required property int row
    required property var value
    /// The card stands in a group's section: options' chips get wider slots there.
    property bool inGroup: false

    // The value's flags, read once each: every read of one of its texts from here would
    // make a new script string, and a scrolled screen rebinds every cell it shows.
    readonly property bool pictured: value.pictured ?? false
    readonly property int pictureSize: value.round ? 20 : 16
    readonly property int spacing: 6

    implicitHeight: value.shown ? 24 : 0
    implicitWidth: (part.item ? part.implicitWidth : 0) + (part.item && cellText.visible ? spacing : 0)
                   + (cellText.visible ? cellText.implicitWidth : 0)
    enabled: value.tappable ?? false
    onClicked: list.tapCell(rows, row, value.fieldId ?? "")

    // The part before the text, made only for the kinds that show one: a row the view
    // hands another issue of the same kinds keeps its parts.
    Loader {
        id: part

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: cell.value.badge ? statusBadge
                       : cell.pictured ? picture
                       : cell.value.chipped ? chipRow : null
    }

    Label {
        id: cellText

        // A value longer than its cell ends with an ellipsis.
        readonly property bool mayElide: true

        textFormat: Text.PlainText
        objectName: "cellText"
        visible: cell.value.textShown ?? false
        anchors.left: parent.left
        anchors.leftMargin: cell.pictured ? cell.pictureSize + cell.spacing : 0
        anchors.verticalCenter: parent.verticalCenter
        // The cell's width less the picture before it, whichever side the cell starts on.
        width: Math.min(implicitWidth, Math.max(0, cell.width - anchors.leftMargin))
        elide: Text.ElideRight
        maximumLineCount: 1
        text: visible ? cell.value.text ?? "" : ""
        color: Theme.colors.PrimaryText
    }

    Component {
        id: statusBadge

        Rectangle {
            objectName: "cellStatus"
            width: status.implicitWidth + 16
            height: status.implicitHeight + 8
            radius: 6
            color: Theme.colors[cell.value.statusBackground] ?? Theme.colors.SecondaryColor
            Label {
                id: status

                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: cell.value.text ?? ""
                font.pixelSize: 12
                font.bold: true
                color: Theme.colors[cell.value.statusForeground] ?? Theme.colors.PrimaryText
            }
        }
    }

    Component {
        id: picture

        NetworkImage {
            width: cell.pictureSize
            height: width
            round: cell.value.round ?? false
            url: cell.value.icon ?? ""
        }
    }

    Component {
        id: chipRow

        Row {
            id: chipLine

            // Read once a value: each read converts the value's list anew.
            readonly property var chips: cell.value.chips ?? []
            readonly property chipFit fit: cell.list.cardChips(cell.value.optionChips ?? false, chips.length, cell.width,
                                                               cell.inGroup, cell.value.firstField ?? false)
            // Right to left, custom labels' and options' chips keep to the right of their boxes.
            readonly property bool chipsAtRight: LayoutMirroring.enabled && (cell.value.chipsLead ?? false)

            spacing: cell.spacing
            Repeater {
                // As many boxes as the width holds: a card the view hands an issue with fewer
                // values hides boxes rather than making them again for the next.
                model: chipLine.fit.room
                delegate: Item {
                    id: box

                    required property int index

                    visible: index < chipLine.fit.shown
                    width: chipLine.fit.slot
                    height: 20
                    Rectangle {
                        objectName: "cellChip_" + box.index
                        x: chipLine.chipsAtRight ? box.width - width : 0
                        width: Math.min(chipText.implicitWidth + 8, box.width)
                        height: 20
                        radius: 4
                        color: Theme.colors.SelectedChip
                        Label {
                            id: chipText

                            // Chips cut long values with an ellipsis.
                            readonly property bool mayElide: true

                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            width: parent.width - 8
                            elide: Text.ElideRight
                            text: chipLine.chips[box.index] ?? ""
                            font.pixelSize: 12
                            color: Theme.colors.PrimaryText
                        }
                    }
                }
            }
            Rectangle {
                objectName: "cellMoreChip"
                visible: chipLine.fit.more > 0
                width: more.implicitWidth + 8
                height: 20
                radius: 4
                color: Theme.colors.UnselectedChip
                Label {
                    id: more

                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: parent.visible ? "+" + chipLine.fit.more : ""
                    font.pixelSize: 12
                    color: Theme.colors.PrimaryText
                }
            }
        }
    }
}
