pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.BoardScreen

// One card that a mouse or a finger drags: a press held for 500 ms (on the
// app's clock, in the frame) becomes a drag unless it moved first, so a swipe
// still scrolls the lists. While the drag lasts the lists keep still, a copy
// of the card follows the pointer, held where it was grabbed, and drop targets
// see the copy; let go where no target takes it, the drag is cancelled once.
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
        /// The finger's handler follows a press of this card.
        property bool fingerDown: false

        function place(): void {
            feedback.x = d.last.x - d.grab.x;
            feedback.y = d.last.y - d.grab.y;
        }

        // The primary button or a finger went down, or moved, in window coordinates.
        function down(at: point): void {
            d.last = at;
            root.frame.press(root.listIndex, root.cardIndex, at.x, at.y);
        }
        function moved(at: point): void {
            d.last = at;
            if (!root.held) {
                root.frame.move(at.x, at.y);
                return;
            }
            d.place();
            root.dragMoved(at.x, at.y);
        }
        // It went up at (x, y) of the card: a held card is dropped, else a tap taps.
        function lift(at: point): void {
            if (root.held && feedback.Drag.drop() === Qt.IgnoreAction)
                root.frame.cancelDrag();
            if (root.frame.release())
                root.tapped(at.x, at.y);
        }
        // Another item took it (or the window lost it): a drag ends without a drop.
        function cancel(): void {
            if (root.held) {
                feedback.Drag.cancel();
                root.frame.cancelDrag();
            }
            root.frame.release();
        }
    }

    onHeldChanged: {
        if (!held)
            return;
        const local = root.mapFromItem(null, d.last.x, d.last.y);
        d.grab = Qt.point(local.x, local.y);
        d.place();
    }

    // A finger, through a pointer handler that sees the touch point itself: Qt turns a finger
    // into a mouse for a MouseArea only until a second press near the last one soon after
    // reads as a double tap (a hold right after a swipe), and the lift of that drag reached no
    // one. Its grab is passive, so a swipe still scrolls the list; from the hold to the lift
    // the lists around keep still (they read `frame.held`).
    PointHandler {
        id: finger

        objectName: "boardItemFinger"
        acceptedDevices: PointerDevice.TouchScreen

        onActiveChanged: {
            if (!finger.active)
                return;
            d.fingerDown = true;
            d.down(finger.point.scenePosition);
        }
        // Each move, and the lift (the point changes once more after the handler ends).
        onPointChanged: {
            if (!d.fingerDown)
                return;
            if (finger.active) {
                d.moved(finger.point.scenePosition);
                return;
            }
            d.fingerDown = false;
            d.lift(finger.point.position);
        }
        onCanceled: {
            if (d.fingerDown) {
                d.fingerDown = false;
                d.cancel();
            }
        }
    }

    // The mouse; under the card, so that its own buttons keep their presses.
    MouseArea {
        id: area

        objectName: "boardItemArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        preventStealing: root.held
        cursorShape: root.held ? Qt.SizeAllCursor : Qt.PointingHandCursor

        onPressed: mouse => {
            // A finger's mouse is left to the finger's handler.
            if (mouse.source === Qt.MouseEventSynthesizedByQt) {
                mouse.accepted = false;
                return;
            }
            if (mouse.button === Qt.LeftButton)
                d.down(area.mapToItem(null, mouse.x, mouse.y));
        }
        onPositionChanged: mouse => d.moved(area.mapToItem(null, mouse.x, mouse.y))
        onReleased: mouse => {
            if (mouse.button === Qt.LeftButton)
                d.lift(Qt.point(mouse.x, mouse.y));
        }
        onCanceled: d.cancel()
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                root.secondaryTapped();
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
        // Raised only while shown: an elevated pane's shadow layer is costly to make for each card.
        Material.elevation: root.held ? 6 : 0
        Drag.active: root.held
        Drag.source: root
        Drag.hotSpot: d.grab

        Loader {
            active: root.held
            sourceComponent: root.card
        }
    }
}
