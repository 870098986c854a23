import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// An inline issue card: a shimmer while its issue loads, then its type icon, key and summary
// and its status chip; nothing when there is no such issue.
Item {
    id: cardView

    property var block: ({})
    property JpdFieldContext context
    readonly property var issue: card.issue

    implicitHeight: card.state === "loading" ? 100 : card.state === "ready" ? cardRow.implicitHeight : 0

    JpdInlineCard {
        id: card
        context: cardView.context
        url: cardView.block.url ?? ""
    }
    ShimmerBox {
        objectName: "jpdInlineCardLoading"
        anchors.fill: parent
        visible: card.state === "loading"
        radius: 5
    }
    Row {
        id: cardRow

        objectName: "jpdInlineCard"
        anchors.left: parent.left
        visible: card.state === "ready"
        leftPadding: 5
        rightPadding: 5
        spacing: 5

        NetworkImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            url: cardView.issue.icon ?? ""
        }
        JpdValueStyleText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, cardView.width - 120)
            text: cardView.issue.text ?? ""
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: statusText.implicitWidth + 8
            height: statusText.implicitHeight + 4
            radius: 5
            color: cardView.issue.background ? Theme.colors[cardView.issue.background] : "transparent"

            Text {
                id: statusText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: cardView.issue.status ?? ""
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: cardView.issue.foreground ? Theme.colors[cardView.issue.foreground] : "transparent"
            }
        }
    }
}
