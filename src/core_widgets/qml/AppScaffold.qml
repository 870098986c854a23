pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The page frame of the edit, transition and attachments screens: app bar,
// body with side insets of 18, optional floating button and pull to refresh.
// A tap on empty page space takes the focus from any field.
Page {
    id: root

    property int pageState: 0
    property Component body: null
    property Component floatingActionButton: null
    property color backgroundColor: Theme.themeData.scaffoldBackground
    /// Returns a promise-like object or nothing; the indicator stays until `refreshDone()`.
    property var refreshAction: null
    property bool refreshing: false

    function refreshDone(): void {
        refreshing = false;
    }

    background: Rectangle { color: root.backgroundColor }

    MouseArea {
        anchors.fill: parent
        onClicked: sink.forceActiveFocus()
    }
    Item { id: sink; focus: false }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        contentHeight: Math.max(height, bodyLoader.implicitHeight)
        boundsBehavior: typeof root.refreshAction === "function" ? Flickable.DragOverBounds : Flickable.StopAtBounds
        onDragEnded: {
            if (typeof root.refreshAction === "function" && contentY < -60 && !root.refreshing) {
                root.refreshing = true;
                root.refreshAction.call(root);
            }
        }
        Loader {
            id: bodyLoader
            width: flick.width
            sourceComponent: root.body
        }
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        running: root.refreshing
        visible: root.refreshing
    }

    Loader {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        sourceComponent: root.floatingActionButton
    }
}
