// Not bound: inside the project screen this view is made by a Loader, where Qt 6.4 cannot
// build a bound file's inline components; they reach the view by id, which qmllint reads
// as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CloudIssueListProjectViewMode

// The rows as a table of the shown columns, 150 wide each, lined in the
// table's border colour; it scrolls both ways inside a 16-pixel margin.
ListView {
    id: table

    required property CloudIssueListAdapter list
    required property CloudIssueTableModel rows

    readonly property int columnWidth: 150
    readonly property var columns: rows ? rows.columns : []
    readonly property int tableWidth: columnWidth * columns.length
    readonly property int rowHeight: 40
    // The whole table's height, header and rows, for a table that does not scroll by itself.
    readonly property int fullHeight: rowHeight * (1 + (rows ? rows.rows : 0)) + topMargin + bottomMargin

    clip: true
    model: rows
    reuseItems: true
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.AutoFlickDirection
    contentWidth: tableWidth + 32
    leftMargin: 16
    rightMargin: 16
    topMargin: 16
    bottomMargin: 16
    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AlwaysOn
    }
    ScrollBar.horizontal: ScrollBar {
        policy: ScrollBar.AlwaysOn
    }
    onDragEnded: if (atYBeginning && verticalOvershoot < -60) list.refresh()

    header: Row {
        z: 2
        Repeater {
            model: table.columns
            delegate: Rectangle {
                id: head

                required property string modelData

                width: table.columnWidth
                height: table.rowHeight
                color: Theme.colors.Background
                border.width: 1
                border.color: Theme.colors.TableBorder
                Label {
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.margins: 6
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: head.modelData
                    font.bold: true
                    color: Theme.colors.GrayText
                }
            }
        }
    }

    delegate: Row {
        id: line

        required property int index
        // The row's cells by column; a row read again with other values hands new ones.
        required property var cells

        objectName: "cloudIssueRow_" + index
        height: table.rowHeight
        Repeater {
            model: table.columns.length
            delegate: Rectangle {
                id: box

                required property int index

                width: table.columnWidth
                height: line.height
                color: "transparent"
                border.width: 1
                border.color: Theme.colors.TableBorder
                CloudIssueCell {
                    objectName: "cloudIssueCell_" + line.index + "_" + box.index
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    list: table.list
                    rows: table.rows
                    row: line.index
                    tablet: true
                    value: line.cells[box.index] ?? ({})
                }
            }
        }
    }
}
