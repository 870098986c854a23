pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The delivery tickets' progress as one bar: done, in progress, to do, each by its share; a chain
// link without tickets.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value
    readonly property var look: context.delivery(value)
    readonly property real barWidth: context.screenWidth * (context.tablet ? 0.1 : 0.5)
    readonly property real total: {
        let sum = 0;
        for (const part of look.parts ?? [])
            sum += part.amount;
        return sum;
    }

    JpdLinkIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: !view.look.present
        openedCard: view.context.openedIdeaKey === view.ideaKey
    }
    Row {
        objectName: "jpdDeliveryBar"
        anchors.verticalCenter: parent.verticalCenter
        visible: view.look.present
        width: view.barWidth
        height: 10

        Repeater {
            model: view.look.parts ?? []

            JpdDeliveryPart {
                required property var modelData

                anchors.verticalCenter: parent.verticalCenter
                width: view.total > 0 ? view.barWidth * modelData.amount / view.total : 0
                roundStart: modelData.roundStart
                roundEnd: modelData.roundEnd
                fill: Theme.colors[modelData.color]
            }
        }
    }
}
