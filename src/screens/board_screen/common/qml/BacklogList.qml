pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme
import Trelliq.BoardScreen

// One section of the backlog: the backlog itself (no menu) or a sprint, with
// a running sprint's dates and its "Active" mark, then its cards. While a card
// is dragged, every other section is one "Add to sprint" target and the
// section holding it ranks it between its cards; a section whose issues are
// still on their way shows placeholders.
Pane {
    id: root

    required property BoardFrameAdapter frame
    required property int index
    required property string name
    required property string count
    required property string listLayout
    required property bool showsMenu
    required property string dates
    required property string failure
    required property var cards
    required property color targetBorderColor
    required property color targetFillColor

    signal dragMoved(real sceneX, real sceneY)

    objectName: "backlogList_" + root.name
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

    Column {
        id: top

        width: parent.width
        visible: root.listLayout !== "ranking"
        height: visible ? implicitHeight : 0

        BoardListHeader {
            width: parent.width
            name: root.name
            count: root.count
            menu: root.showsMenu
            onMenuTapped: root.frame.openSprintActions(root.index)
        }
        Row {
            visible: root.dates !== ""
            x: 12
            spacing: 8
            Label {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.dates
                font.pixelSize: 12
                color: Theme.colors.GrayText
            }
            Rectangle {
                width: activeText.implicitWidth + 16
                height: activeText.implicitHeight + 8
                radius: height / 2
                color: "#FF2E7D32"
                Label {
                    id: activeText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: "Active"
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: "white"
                }
            }
        }
    }

    ListView {
        id: cardList

        objectName: "backlogCards_" + root.name
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: (root.listLayout === "normal" || root.listLayout === "ranking") && root.failure === ""
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.frame.held
        model: root.cards
        // While it ranks, the header scrolls with the cards.
        header: root.listLayout === "ranking" ? rankingHeader : null
        delegate: BoardCardDelegate {
            frame: root.frame
            listIndex: root.index
            onDragMoved: (x, y) => root.dragMoved(x, y)
        }
    }
    Component {
        id: rankingHeader
        BoardListHeader {
            width: 300
            name: root.name
            count: root.count
        }
    }

    // The sprint's issues could not be read: the site's message and a way to read them again.
    Column {
        objectName: "backlogListFailure"
        visible: root.listLayout === "normal" && root.failure !== ""
        anchors.top: top.bottom
        x: 12
        width: parent.width - 24
        topPadding: 12
        spacing: 8
        Label {
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.failure
            color: Theme.legibleOn(Theme.colors.ErrorText, Theme.colors.Background)
        }
        Button {
            objectName: "backlogListRetry"
            text: root.frame.text("retry", "Retry")
            onClicked: root.frame.retryBacklog()
        }
    }

    Column {
        objectName: "backlogPlaceholders"
        visible: root.listLayout === "placeholders"
        anchors.top: top.bottom
        width: parent.width
        spacing: 6
        Repeater {
            model: root.listLayout === "placeholders" ? 10 : 0
            delegate: Rectangle {
                width: 300
                height: 70
                color: Theme.colors.ShimmerBg
            }
        }
    }

    Rectangle {
        objectName: "addToSprintTarget"
        visible: root.listLayout === "addToSprint"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 6
        width: parent.width - 12
        x: 6
        radius: 8
        color: root.targetFillColor
        border.width: 1
        border.color: root.targetBorderColor

        Label {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.frame.text("addToSprint", "Add to sprint")
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.legibleOn("#1A1A1A", root.targetFillColor)
        }
        DropArea {
            anchors.fill: parent
            enabled: root.listLayout === "addToSprint"
            onEntered: root.frame.enterTarget(root.index)
            onExited: root.frame.leaveTarget(root.index)
            onDropped: drop => {
                drop.accept(Qt.MoveAction);
                root.frame.dropOnTarget(root.index, 0);
            }
        }
    }
}
