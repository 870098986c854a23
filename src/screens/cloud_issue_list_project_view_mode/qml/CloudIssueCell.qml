pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// The value of one field as its cell says: a text, a status badge, an icon or
// avatar with a name, or chips; a tap opens what the cell names.
Item {
    id: cell

    required property CloudIssueListAdapter list
    required property CloudIssueTableModel rows
    required property int row
    required property var value
    property bool tablet: false

    readonly property string kind: value.kind ?? "none"
    // What a tap opens, "" for nothing.
    readonly property string tap: value.tap ?? ""
    readonly property var chips: kind === "chips" ? (value.chips ?? []) : []
    readonly property bool pictured: kind === "icon" || kind === "user"
    readonly property int pictureSize: kind === "user" ? 20 : 16

    implicitHeight: kind === "none" ? 0 : 24
    implicitWidth: content.implicitWidth

    Row {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 6
        visible: cell.kind !== "none"

        // Each part is made only for the kinds that show it (Repeaters, as this file's components
        // are bound): a table row the view hands another issue keeps its parts.
        Repeater {
            model: cell.kind === "status" ? 1 : 0
            delegate: Rectangle {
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
        Repeater {
            model: cell.pictured ? 1 : 0
            delegate: NetworkImage {
                anchors.verticalCenter: content.verticalCenter
                width: cell.pictureSize
                height: width
                round: cell.kind === "user"
                url: cell.value.icon ?? ""
            }
        }
        Label {
            // A value longer than its cell ends with an ellipsis.
            readonly property bool mayElide: true

            textFormat: Text.PlainText
            objectName: "cellText"
            visible: cell.kind === "text" || cell.kind === "icon" || cell.kind === "user"
            anchors.verticalCenter: parent.verticalCenter
            // The row's width less the picture before it, whichever side the row starts on.
            width: Math.min(implicitWidth, Math.max(0, content.width - (cell.pictured ? cell.pictureSize + content.spacing : 0)))
            elide: Text.ElideRight
            maximumLineCount: 1
            text: cell.value.text ?? ""
            color: Theme.colors.PrimaryText
        }
        Repeater {
            model: Math.min(cell.chips.length, 2)
            delegate: Rectangle {
                id: chip

                required property int index

                width: Math.min(chipText.implicitWidth + 8, 80)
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
                    text: cell.chips[chip.index] ?? ""
                    font.pixelSize: 12
                    color: Theme.colors.PrimaryText
                }
            }
        }
        Repeater {
            model: cell.chips.length > 2 ? 1 : 0
            delegate: Rectangle {
                width: more.implicitWidth + 8
                height: 20
                radius: 4
                color: Theme.colors.UnselectedChip
                Label {
                    id: more

                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: "+" + (cell.chips.length - 2)
                    font.pixelSize: 12
                    color: Theme.colors.PrimaryText
                }
            }
        }
    }

    MouseArea {
        objectName: "cellTap"
        anchors.fill: parent
        enabled: cell.tap !== ""
        onClicked: cell.list.tapCell(cell.rows, cell.row, cell.value.fieldId ?? "")
    }
}
