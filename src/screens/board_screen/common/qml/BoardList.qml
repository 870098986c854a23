pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme
import Trelliq.BoardScreen

// One status column of the board: its name and count, then its cards; while
// a card is dragged, a column that can take it shows one drop target per
// transition, and the column holding it shows drop slots between its cards
// and scrolls near its top and bottom edges.
Pane {
    id: root

    required property BoardFrameAdapter frame
    required property int index
    required property string name
    required property string count
    required property string listLayout
    required property var targets
    required property var cards
    required property color targetBorderColor
    required property color targetFillColor
    /// How far past its shown cards the list makes cards.
    property int cacheSize: 320

    /// The held pointer moved, in window coordinates.
    signal dragMoved(real sceneX, real sceneY)

    objectName: "boardList_" + root.name
    width: 300
    padding: 0
    Material.elevation: 2
    background: Rectangle {
        color: Theme.colors.Background
    }

    function autoScroll(sceneX: real, sceneY: real): void {
        const top = root.mapToItem(null, 0, 0);
        if (root.listLayout !== "ranking" || sceneX < top.x || sceneX > top.x + root.width)
            return;
        const step = root.frame.verticalStep(root.index, sceneY, top.y, root.height);
        if (step === 0)
            return;
        const end = Math.max(cardList.originY, cardList.originY + cardList.contentHeight - cardList.height);
        cardList.contentY = Math.max(cardList.originY, Math.min(end, cardList.contentY + step));
    }

    BoardListHeader {
        id: header

        width: parent.width
        name: root.name
        count: root.count
    }

    ListView {
        id: cardList

        objectName: "boardCards_" + root.name
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: root.listLayout !== "transitions"
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.frame.held
        cacheBuffer: root.cacheSize
        model: root.cards
        delegate: BoardCardDelegate {
            frame: root.frame
            listIndex: root.index
            onDragMoved: (x, y) => root.dragMoved(x, y)
        }
    }

    Column {
        objectName: "boardTargets_" + root.name
        visible: root.listLayout === "transitions"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 4

        Repeater {
            model: root.listLayout === "transitions" ? root.targets : []
            delegate: Rectangle {
                id: target

                required property string modelData
                required property int index

                objectName: "transitionTarget_" + target.modelData
                width: parent.width
                height: (root.height - header.height) / Math.max(1, root.targets.length) - 4
                color: root.targetFillColor
                border.width: 1
                border.color: root.targetBorderColor

                Label {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 8)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: target.modelData
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.legibleOn("#1A1A1A", root.targetFillColor)
                    readonly property bool mayElide: true
                }
                DropArea {
                    anchors.fill: parent
                    onEntered: root.frame.enterTarget(root.index)
                    onExited: root.frame.leaveTarget(root.index)
                    onDropped: drop => {
                        drop.accept(Qt.MoveAction);
                        root.frame.dropOnTarget(root.index, target.index);
                    }
                }
            }
        }
    }
}
