pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.BoardScreen

// One card that a mouse or a finger drags: a press held for 500 ms (on the
// app's clock, in the frame) becomes a drag unless it moved first, so a swipe
// still scrolls the lists. While the drag lasts this item keeps the pointer
// (no list takes it over), a copy of the card follows it, held where it was
// grabbed, and drop targets see the copy; let go where no target takes it,
// the drag is cancelled once.
Item {
    id: root

    required property BoardFrameAdapter frame
    required property int listIndex
    required property int cardIndex
    /// The card, made here and again for the dragged copy.
    required property Component card
    /// The card's own place while a list ranks it (drawn faint).
    property bool isDragged: false
    readonly property bool held: frame.heldList === listIndex && frame.heldCard === cardIndex
    /// The card made in place (its own properties, as a sub-task card's `innerTop`).
    readonly property var cardItem: shown.item

    /// A primary tap at (x, y) of the card; a secondary one opens the actions.
    signal tapped(real x, real y)
    signal secondaryTapped()
    /// The held pointer moved, in window coordinates.
    signal dragMoved(real sceneX, real sceneY)

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    QtObject {
        id: d
        property point grab: Qt.point(0, 0)
        property point last: Qt.point(0, 0)
        property bool wasHeld: false

        function place(): void {
            feedback.x = d.last.x - d.grab.x;
            feedback.y = d.last.y - d.grab.y;
        }
    }

    onHeldChanged: {
        if (!held)
            return;
        d.wasHeld = true;
        const local = root.mapFromItem(null, d.last.x, d.last.y);
        d.grab = Qt.point(local.x, local.y);
        d.place();
    }

    // Under the card, so that its own buttons keep their presses.
    MouseArea {
        id: area

        objectName: "boardItemArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        preventStealing: root.held
        cursorShape: root.held ? Qt.SizeAllCursor : Qt.PointingHandCursor

        function scene(mouse: var): point {
            return area.mapToItem(null, mouse.x, mouse.y);
        }

        onPressed: mouse => {
            d.wasHeld = false;
            d.last = area.scene(mouse);
            if (mouse.button === Qt.LeftButton)
                root.frame.press(root.listIndex, root.cardIndex, d.last.x, d.last.y);
        }
        onPositionChanged: mouse => {
            d.last = area.scene(mouse);
            if (!root.held) {
                root.frame.move(d.last.x, d.last.y);
                return;
            }
            d.place();
            root.dragMoved(d.last.x, d.last.y);
        }
        onReleased: {
            if (root.held && feedback.Drag.drop() === Qt.IgnoreAction)
                root.frame.cancelDrag();
            root.frame.release();
        }
        onCanceled: {
            if (root.held) {
                feedback.Drag.cancel();
                root.frame.cancelDrag();
            }
            root.frame.release();
        }
        onClicked: mouse => {
            if (d.wasHeld)
                return;
            if (mouse.button === Qt.RightButton)
                root.secondaryTapped();
            else
                root.tapped(mouse.x, mouse.y);
        }
    }

    Loader {
        id: shown

        opacity: root.held ? 0.1 : root.isDragged ? 0.2 : 1
        // The faded place a dragged card leaves is not a control one can use meanwhile.
        enabled: !root.held && !root.isDragged
        sourceComponent: root.card
    }

    // The copy that follows the pointer; drop targets read `drag.source`.
    Pane {
        id: feedback

        objectName: "boardDragFeedback"
        parent: root.Window.contentItem ? root.Window.contentItem : root
        visible: root.held
        z: 1000
        padding: 0
        Material.elevation: 6
        Drag.active: root.held
        Drag.source: root
        Drag.hotSpot: d.grab

        Loader {
            active: root.held
            sourceComponent: root.card
        }
    }
}
