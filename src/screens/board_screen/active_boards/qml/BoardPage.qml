pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.BoardScreen

// The first pane: the board frame under a pull that loads the board again.
// While a card is dragged the pointer shows the move cursor over the board.
Flickable {
    id: root

    required property BoardViewScreenAdapter adapter

    objectName: "boardPage"
    contentWidth: width
    contentHeight: height
    boundsBehavior: Flickable.DragOverBounds
    interactive: !root.adapter.isDragging && !view.frame.held
    onDragEnded: {
        if (root.contentY < -60)
            root.adapter.refresh();
    }

    BoardView {
        id: view

        width: root.width
        height: root.height
        backlogMode: false
        board: root.adapter.board
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.adapter.isDragging ? Qt.SizeAllCursor : Qt.ArrowCursor
    }
}
