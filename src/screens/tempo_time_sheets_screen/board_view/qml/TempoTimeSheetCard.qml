pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.TempoTimeSheets

// A card of the board: a tap opens its form, its three dots its sheet, and a press
// held 500 ms drags a copy of it onto another day while it stays faded in place.
Item {
    id: wrapper

    required property TempoTimesheetsBoardController board
    required property int column
    required property int index
    required property string title
    required property string cardKey
    required property string time
    required property string iconUrl
    required property Item dragLayer
    required property Flickable scrollRow
    property bool tablet: false
    readonly property bool dragged: board.dragColumn === column && board.dragRow === index
    property point grab
    property bool draggedThisPress: false
    /// The copy is carried: set a turn after the drag began, since the columns it enters
    /// at once change the board while the drag's own change is still being handled.
    property bool carrying: false

    function place(x: real, y: real) {
        const at = wrapper.mapToItem(wrapper.dragLayer, x, y);
        copy.x = at.x - wrapper.grab.x * copy.width / wrapper.width;
        copy.y = at.y - Math.min(wrapper.grab.y, copy.height - 1);
    }

    function follow(x: real, y: real) {
        wrapper.place(x, y);
        const inRow = wrapper.mapToItem(wrapper.scrollRow, x, y);
        const step = wrapper.board.edgeScroll(inRow.x, 0, wrapper.scrollRow.width);
        if (step !== 0)
            wrapper.scrollRow.contentX = Math.max(0, Math.min(wrapper.scrollRow.contentX + step,
                                                              wrapper.scrollRow.contentWidth - wrapper.scrollRow.width));
    }

    objectName: "tempoBoardCard"
    implicitHeight: card.implicitHeight
    onDraggedChanged: {
        if (!wrapper.dragged) {
            wrapper.carrying = false;
            return;
        }
        wrapper.draggedThisPress = true;
        wrapper.place(wrapper.grab.x, wrapper.grab.y);
        carry.restart();
    }

    Timer {
        id: carry

        interval: 0
        onTriggered: wrapper.carrying = wrapper.dragged && touch.pressed
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        preventStealing: wrapper.dragged
        onPressed: function(mouse) {
            wrapper.grab = Qt.point(mouse.x, mouse.y);
            wrapper.draggedThisPress = false;
            wrapper.board.pressCard(wrapper.column, wrapper.index);
        }
        onPositionChanged: function(mouse) {
            if (wrapper.carrying) {
                wrapper.follow(mouse.x, mouse.y);
                return;
            }
            // A finger that moves before the hold scrolls instead.
            if (Math.abs(mouse.x - wrapper.grab.x) + Math.abs(mouse.y - wrapper.grab.y) > 12)
                wrapper.board.releasePress();
        }
        onReleased: {
            wrapper.board.releasePress();
            if (!wrapper.carrying) {
                if (wrapper.dragged)
                    wrapper.board.cancelDrag();
                return;
            }
            const accepted = copy.Drag.drop() !== Qt.IgnoreAction;
            wrapper.carrying = false;
            if (!accepted)
                wrapper.board.cancelDrag();
        }
        onCanceled: {
            wrapper.board.releasePress();
            if (wrapper.dragged)
                wrapper.board.cancelDrag();
        }
        onClicked: if (!wrapper.draggedThisPress) wrapper.board.tapCard(wrapper.column, wrapper.index)
    }

    WorklogPlanBoardCard {
        id: card

        width: wrapper.width
        opacity: wrapper.dragged ? 0.2 : 1
        title: wrapper.title
        cardKey: wrapper.cardKey
        time: wrapper.time
        iconUrl: wrapper.iconUrl
        onSheetRequested: wrapper.board.openSheet(wrapper.column, wrapper.index)
    }

    WorklogPlanBoardCard {
        id: copy

        objectName: "tempoDragCopy"
        parent: wrapper.dragLayer
        visible: wrapper.carrying
        isDragFeedback: true
        cardWidth: wrapper.tablet ? 300 : 200
        cardHeight: wrapper.tablet ? 110 : 95
        title: wrapper.title
        cardKey: wrapper.cardKey
        time: wrapper.time
        iconUrl: wrapper.iconUrl
        Drag.active: wrapper.carrying
        Drag.keys: ["tempoCard"]
        Drag.hotSpot.x: Math.min(wrapper.grab.x * copy.width / Math.max(wrapper.width, 1), copy.width - 1)
        Drag.hotSpot.y: Math.min(wrapper.grab.y, copy.height - 1)
    }
}
