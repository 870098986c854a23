pragma ComponentBehavior: Bound
import QtQuick

// A long-press drag source: after the finger has rested for 500 ms the
// feedback view follows it, held where the child was grabbed, the child's
// place shows `childWhenDragging`, and `dragData` is offered to drop targets
// (a DropArea reads it as `drag.source.dragData`).
Item {
    id: draggable

    required property Component child
    required property Component feedback
    property Component childWhenDragging: null
    property var dragData: null
    readonly property bool dragging: d.dragging

    signal dragStarted()
    /// Always, after the drop or the cancel.
    signal dragEnd()
    /// A target accepted the drop.
    signal dragCompleted()
    /// Dropped where no target accepted it.
    signal draggableCanceled()

    implicitWidth: childLoader.implicitWidth
    implicitHeight: childLoader.implicitHeight

    QtObject {
        id: d
        property bool dragging: false
        property point grab: Qt.point(0, 0)
    }

    Loader {
        id: childLoader
        anchors.fill: parent
        sourceComponent: d.dragging && draggable.childWhenDragging ? draggable.childWhenDragging : draggable.child
    }

    Loader {
        id: feedbackLoader
        objectName: "dragFeedback"
        active: d.dragging
        sourceComponent: draggable.feedback
        parent: draggable.Window.contentItem ? draggable.Window.contentItem : draggable
        z: 1000
        Drag.active: d.dragging
        Drag.source: draggable
        Drag.hotSpot: d.grab
    }

    MouseArea {
        id: area
        anchors.fill: parent
        pressAndHoldInterval: 500

        function place(mouse) {
            const point = area.mapToItem(feedbackLoader.parent, mouse.x, mouse.y)
            feedbackLoader.x = point.x - d.grab.x
            feedbackLoader.y = point.y - d.grab.y
        }

        onPressAndHold: mouse => {
            d.grab = Qt.point(mouse.x, mouse.y)
            d.dragging = true
            area.place(mouse)
            draggable.dragStarted()
        }
        onPositionChanged: mouse => {
            if (d.dragging)
                area.place(mouse)
        }
        onReleased: {
            if (!d.dragging)
                return
            const action = feedbackLoader.Drag.drop()
            d.dragging = false
            if (action === Qt.IgnoreAction)
                draggable.draggableCanceled()
            else
                draggable.dragCompleted()
            draggable.dragEnd()
        }
        onCanceled: {
            if (!d.dragging)
                return
            feedbackLoader.Drag.cancel()
            d.dragging = false
            draggable.draggableCanceled()
            draggable.dragEnd()
        }
    }
}
