pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The delivery tickets' status: the single ticket's category as a chip, else one count bubble per
// category (done, in progress, to do); a chain link without tickets.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    readonly property var look: context.delivery(value)

    JpdLinkIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: !view.look.present
        openedCard: view.context.openedIdeaKey === view.ideaKey
    }
    JpdChip {
        objectName: "jpdDeliveryStatusChip"
        anchors.verticalCenter: parent.verticalCenter
        visible: view.look.present && view.look.single !== undefined
        text: view.look.single?.text ?? ""
        fill: view.look.single ? Theme.colors[view.look.single.background] : "transparent"
        textColor: view.look.single ? Theme.colors[view.look.single.foreground] : "transparent"
        maxWidth: view.context.screenWidth * (view.context.tablet ? 0.07 : 0.45)
        mayElide: true
    }
    Row {
        objectName: "jpdDeliveryBubbles"
        anchors.verticalCenter: parent.verticalCenter
        visible: view.look.present && view.look.single === undefined
        spacing: 4

        Repeater {
            model: view.look.present ? view.look.bubbles : []

            Rectangle {
                id: bubble

                required property var modelData
                readonly property color category: Theme.colors[modelData.color]
                // The bubble as it shows over the page, for a count that reads on it.
                readonly property color shown: Qt.tint(Theme.colors.Background, Qt.rgba(category.r, category.g, category.b, 0.6))
                readonly property bool sceneColour: true

                width: 22
                height: 22
                radius: 11
                color: Qt.rgba(category.r, category.g, category.b, 0.6)

                Text {
                    anchors.centerIn: parent
                    text: bubble.modelData.amount
                    color: Theme.legibleOn("white", bubble.shown)
                    font.pixelSize: 12
                    font.weight: Font.Medium
                }
            }
        }
    }
}
