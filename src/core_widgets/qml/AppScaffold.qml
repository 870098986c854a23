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
    /// Starts the page's load again. The indicator stays until the load's
    /// state arrives: `loading` turns false, or the promise-like object the
    /// action returns settles, or the owner calls `refreshDone()`.
    property var refreshAction: null
    /// Whether the page's load is running; the owner binds it to its state.
    property bool loading: false
    property bool refreshing: false

    function refreshDone(): void {
        refreshing = false;
    }

    // A pull released `overshoot` beyond the top (negative) starts a refresh.
    function pulled(overshoot: real): void {
        if (typeof refreshAction !== "function" || overshoot >= -60 || refreshing)
            return;
        refreshing = true;
        const pending = refreshAction.call(root);
        if (pending && typeof pending.then === "function")
            pending.then(() => root.refreshDone(), () => root.refreshDone());
    }

    onLoadingChanged: if (!loading) refreshDone()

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
        onDragEnded: root.pulled(contentY)
        Loader {
            id: bodyLoader
            width: flick.width
            sourceComponent: root.body
        }
    }

    BusyIndicator {
        objectName: "refreshIndicator"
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
