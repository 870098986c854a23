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
    // Rows made ahead: from the table's first rows until it first moves, the view shows one
    // more row beyond its end at each frame, up to a screen and three rows of them (a step
    // of a screen shows a row cut at either edge, and the header's place), and then lets
    // those go to its reuse pool; each scroll takes its rows from the pool instead of making
    // a screen of them at once.
    property bool readAhead: interactive
    property bool readingAhead: false
    // Rows are made ahead once in a table's life.
    property bool readAheadDone: false
    // Where the view stood when it began, from the content's start (which moves when the
    // header comes); a move of a row from there ends the reading.
    property real readFrom: 0

    clip: true
    model: rows
    reuseItems: true
    // No rows beyond the edges: the pool serves each step, and every row held under the
    // content is a row the renderer walks again at each move.
    cacheBuffer: 0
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
    onCountChanged: {
        if (readAhead && count > 0 && !readAheadDone && !readingAhead) {
            readFrom = contentY - originY
            readingAhead = true
        }
    }
    onMovementStarted: if (readingAhead) endReadingAhead()
    onContentYChanged: if (readingAhead && Math.abs(contentY - originY - readFrom) >= rowHeight) endReadingAhead()

    // A frame's step: a row more, while there are rows beyond the shown ones.
    function readFurther() {
        if (displayMarginEnd >= height + 3 * rowHeight)
            endReadingAhead()
        else if (count * rowHeight > contentY + height + displayMarginEnd)
            displayMarginEnd += rowHeight
    }

    function endReadingAhead() {
        readingAhead = false
        readAheadDone = true
        displayMarginEnd = 0
    }

    Connections {
        target: table.readingAhead ? table.Window.window : null

        function onAfterAnimating() {
            table.readFurther()
        }
    }

    // A row's height from the start: a header that grew when its columns came would push
    // itself above the view's top, the rows held where they stood.
    header: Row {
        z: 2
        height: table.rowHeight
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

    // The lines between the columns, drawn once over the shown rows rather than by each
    // cell: two pixels, as two cells' edges side by side. Placed among the rows, in the
    // content's coordinates.
    Item {
        id: columnLines

        readonly property real rowsTop: table.headerItem ? table.headerItem.y + table.headerItem.height : 0

        parent: table.contentItem
        z: 1
        y: Math.max(rowsTop, table.contentY)
        width: table.tableWidth
        height: Math.max(0, Math.min(table.contentY + table.height, rowsTop + table.rowHeight * table.count) - y)
        Repeater {
            model: Math.max(0, table.columns.length - 1)
            delegate: Rectangle {
                required property int index

                x: table.columnWidth * (index + 1) - 1
                width: 2
                height: columnLines.height
                color: Theme.colors.TableBorder
            }
        }
    }

    // The font of the cells' texts: a label's of the table.
    Label {
        id: cellFont

        visible: false
    }

    // A row draws its cells itself: a screen of rows scrolled in is a screen of items.
    delegate: CloudIssueTableRow {
        id: line

        required property int index

        objectName: "cloudIssueRow_" + index
        width: table.tableWidth
        height: table.rowHeight
        rows: table.rows
        row: index
        columnWidth: table.columnWidth
        font: cellFont.font
        colors: Theme.colors
        mirrored: LayoutMirroring.enabled
        onTapped: (column, fieldId) => table.list.tapCell(table.rows, line.index, fieldId)
    }
}
