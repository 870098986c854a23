pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The card of one issue on a board or in a backlog: summary, extra-field lines,
// epic label, type, key, priority and assignee, with its three-dots button.
// Everything shown comes from `card`; taps go to the signals.
Item {
    id: root

    required property var card
    /// The pointer is over the card (desktop).
    readonly property bool isHovered: hover.hovered
    readonly property bool flagged: root.card.flagged === true

    signal menuTapped()
    signal epicTapped()

    objectName: "boardCard_" + (root.card.key ?? "")
    width: 300
    implicitHeight: content.implicitHeight + 16

    HoverHandler {
        id: hover
    }

    Rectangle {
        id: shadow

        visible: !root.flagged
        anchors.fill: box
        anchors.margins: -1
        radius: 6
        color: Theme.colors.Shadow
        opacity: 0.5
    }
    Rectangle {
        id: box

        objectName: "boardCardBox"
        anchors.fill: parent
        anchors.margins: 3
        radius: 5
        color: root.flagged ? (root.isHovered ? "#25F08686" : "#47F08686")
                            : (root.isHovered ? Qt.rgba(Theme.colors.SelectedIssueTablet.r, Theme.colors.SelectedIssueTablet.g, Theme.colors.SelectedIssueTablet.b, 0.5) : Theme.colors.Background)
        clip: true

        Rectangle {
            objectName: "boardCardStripe"
            visible: (root.card.stripe ?? "") !== ""
            width: 3
            height: parent.height
            color: visible ? root.card.stripe : "transparent"
        }
    }

    Column {
        id: content

        x: 12
        y: 8
        width: root.width - 24
        spacing: 6

        Label {
            objectName: "boardCardSummary"
            width: parent.width - 24
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.card.summary ?? ""
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.colors.GrayText
        }
        Repeater {
            model: root.card.lines ?? []
            delegate: Label {
                required property string modelData
                objectName: "boardCardLine"
                width: content.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: modelData
                font.pixelSize: 12
                color: Theme.colors.LightGrayText
            }
        }
        Rectangle {
            objectName: "boardCardEpic"
            visible: root.card.hasEpic === true
            width: Math.min(epicText.implicitWidth + 12, content.width)
            height: epicText.implicitHeight + 6
            radius: 4
            color: root.card.epicColor ?? "transparent"

            Label {
                id: epicText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, content.width - 12)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: root.card.epicName ?? ""
                color: Theme.legibleOn("white", parent.color)
                font.pixelSize: 10
                font.weight: root.card.epicBold ? Font.DemiBold : Font.Normal
                readonly property bool mayElide: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.epicTapped()
            }
        }
        Item {
            width: content.width
            height: 24

            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                NetworkImage {
                    objectName: "boardCardType"
                    width: 18
                    height: 18
                    url: root.card.typeIcon ?? ""
                }
                Label {
                    objectName: "boardCardKey"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.card.key ?? ""
                    font.pixelSize: 12
                    color: Theme.colors.LightGrayText
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                NetworkImage {
                    objectName: "boardCardPriority"
                    width: 18
                    height: 18
                    url: root.card.priorityIcon ?? ""
                }
                NetworkImage {
                    objectName: "boardCardAvatar"
                    width: 22
                    height: 22
                    round: true
                    url: root.card.avatar ?? ""
                }
            }
        }
    }

    // The three-dots button at the top end corner (the top left in a right-to-left layout).
    ToolButton {
        objectName: "boardCardMenu"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 3
        width: 24
        height: 24
        padding: 0
        contentItem: GlyphIcon {
            name: "more"
            rotation: 90
            color: Theme.colors.PrimaryColor
        }
        onClicked: root.menuTapped()
    }
}
