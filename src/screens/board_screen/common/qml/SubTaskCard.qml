pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A sub-task: a line naming its parent above the sub-task's own card.
// `innerTop` tells where the inner card begins: a tap above it opens the
// sub-task as a sub-task, one on the inner card as a board card.
Item {
    id: root

    required property var card
    readonly property real innerTop: inner.y
    readonly property bool isHovered: inner.isHovered

    signal menuTapped()
    signal epicTapped()

    objectName: "subTaskCard_" + (root.card.key ?? "")
    width: 300
    implicitHeight: inner.y + inner.implicitHeight + 4

    Rectangle {
        // Its fill tells a flagged sub-task: scenes show it.
        readonly property bool sceneColour: true

        objectName: "subTaskBox"
        anchors.fill: parent
        anchors.margins: 1
        radius: 6
        color: root.card.flagged === true ? "#47F08686" : Theme.colors.SubtaskBg
        border.width: root.card.flagged === true ? 0 : 1
        border.color: Qt.rgba(0.62, 0.62, 0.62, 0.2)

        Rectangle {
            readonly property bool sceneColour: true

            objectName: "subTaskStripe"
            visible: (root.card.stripe ?? "") !== ""
            width: 3
            height: parent.height
            color: visible ? root.card.stripe : "transparent"
        }
    }
    Label {
        id: parentLine

        objectName: "subTaskParent"
        x: 12
        y: 6
        width: root.width - 24
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        text: root.card.parentLine ?? ""
        font.pixelSize: 12
        color: Theme.colors.GrayText
        readonly property bool mayElide: true
    }
    SingleBoardCard {
        id: inner

        y: parentLine.y + parentLine.height + 4
        card: root.card
        onMenuTapped: root.menuTapped()
        onEpicTapped: root.epicTapped()
    }
}
