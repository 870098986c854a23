// Not bound: the board is made by a Loader inside the project screen, where Qt 6.4 cannot
// build a bound file's inline components; the cards reach this row by id, which qmllint
// reads as unqualified.
// qmllint disable unqualified
import QtQuick
import Trelliq.BoardScreen

// One row of a column or section: its card (a sub-task card for a sub-task)
// in a BoardItem, and below it, while the list ranks the dragged card, the
// drop slot that ranks it after this card.
Item {
    id: root

    required property BoardFrameAdapter frame
    required property int listIndex
    required property int index
    required property var card
    required property bool isDragged
    required property bool hasSlot

    /// The held pointer moved, in window coordinates.
    signal dragMoved(real sceneX, real sceneY)

    width: 300
    implicitHeight: item.implicitHeight + slot.height + 8

    BoardItem {
        id: item

        frame: root.frame
        listIndex: root.listIndex
        cardIndex: root.index
        isDragged: root.isDragged
        card: root.card.isSubTask === true ? subTask : single
        onTapped: (x, y) => {
            if (root.card.isSubTask === true && y < item.cardItem.innerTop)
                root.frame.tapSubTask(root.listIndex, root.index);
            else
                root.frame.tapCard(root.listIndex, root.index);
        }
        onSecondaryTapped: root.frame.openActions(root.listIndex, root.index)
        onDragMoved: (x, y) => root.dragMoved(x, y)
    }
    Component {
        id: single
        SingleBoardCard {
            card: root.card
            onMenuTapped: root.frame.openActions(root.listIndex, root.index)
            onEpicTapped: root.frame.tapEpic(root.listIndex, root.index)
        }
    }
    Component {
        id: subTask
        SubTaskCard {
            card: root.card
            onMenuTapped: root.frame.openActions(root.listIndex, root.index)
            onEpicTapped: root.frame.tapEpic(root.listIndex, root.index)
        }
    }

    // Open while a card is held over it; it takes any card.
    Item {
        id: slot

        objectName: "rankSlot_" + root.index
        anchors.top: item.bottom
        width: parent.width
        height: root.hasSlot && slotArea.containsDrag ? 120 : 0
        Behavior on height { NumberAnimation { duration: 100 } }
    }
    DropArea {
        id: slotArea

        objectName: "rankSlotArea_" + root.index
        enabled: root.hasSlot
        anchors.top: item.verticalCenter
        anchors.bottom: slot.bottom
        anchors.bottomMargin: -8
        width: parent.width
        onDropped: drop => {
            drop.accept(Qt.MoveAction);
            root.frame.dropOnSlot(root.listIndex, root.index);
        }
    }
}
