pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.BoardScreen

// The board's status columns (board mode) or the backlog's sections (backlog
// mode) side by side, from the app-wide component. While a card is dragged
// the frame scrolls itself sideways near its left and right edges, and the
// list holding the card near its top and bottom.
Item {
    id: root

    required property bool backlogMode
    /// { id, name, type }
    property var board: ({})
    readonly property BoardFrameAdapter frame: frameAdapter
    readonly property bool isDragging: frameAdapter.isDragging
    /// Once the columns' first frame is drawn, the views make what lies past their shown area
    /// (their cache, Qt's default of 320 px): that frame makes only what it shows.
    property bool cached: false
    readonly property int cacheSize: root.cached ? 320 : 0

    objectName: root.backlogMode ? "backlogView" : "boardFrame"

    BoardFrameAdapter {
        id: frameAdapter

        backlogMode: root.backlogMode
        board: root.board ?? ({})
    }

    // The offset from the start edge: from the left, or from the right in a right-to-left layout.
    function sideways(sceneX: real): void {
        const rightToLeft = lanes.effectiveLayoutDirection === Qt.RightToLeft;
        const left = lanes.mapToItem(null, 0, 0).x;
        const range = Math.max(0, lanes.contentWidth - lanes.width);
        const fromLeft = lanes.contentX - lanes.originX;
        const offset = rightToLeft ? range - fromLeft : fromLeft;
        const moved = Math.min(range, frameAdapter.sidewaysOffset(sceneX, left, lanes.width, offset, rightToLeft));
        if (moved !== offset)
            lanes.contentX = lanes.originX + (rightToLeft ? range - moved : moved);
    }

    Connections {
        target: root.Window.window
        enabled: !root.cached && lanes.count > 0
        function onFrameSwapped(): void {
            root.cached = true;
        }
    }

    ListView {
        id: lanes

        objectName: "boardLanes"
        anchors.fill: parent
        // Scrolled sideways, the columns stay inside the board, off the navigation rail.
        clip: true
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: !frameAdapter.held
        spacing: 8
        cacheBuffer: root.cacheSize
        model: frameAdapter.lists
        delegate: root.backlogMode ? sectionLane : columnLane
    }

    Component {
        id: columnLane
        BoardList {
            id: column
            frame: frameAdapter
            height: lanes.height
            cacheSize: root.cacheSize
            onDragMoved: (x, y) => {
                root.sideways(x);
                column.autoScroll(x, y);
            }
        }
    }
    Component {
        id: sectionLane
        BacklogList {
            id: section
            frame: frameAdapter
            height: lanes.height
            onDragMoved: (x, y) => {
                root.sideways(x);
                section.autoScroll(x, y);
            }
        }
    }
}
