pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The idea's delivery: two dimmed chips that do nothing yet, then either an invitation or its
// progress bar and its tickets with their types and statuses.
ColumnLayout {
    id: tab

    required property JPDIssueDetails details
    required property JpdFieldContext fieldContext
    readonly property var tickets: tab.details.deliveryTickets

    spacing: 12

    RowLayout {
        objectName: "ideaDeliveryEmpty"
        Layout.fillWidth: true
        visible: tab.tickets.length === 0
        spacing: 20
        GlyphIcon {
            Layout.preferredWidth: 110
            Layout.preferredHeight: 87
            name: "arrowCircleRight"
            color: Theme.colors.LightGrayText
        }
        JpdValueStyleText {
            Layout.fillWidth: true
            text: tab.details.text("deliveryEmptyPhrase",
                                   "Link your ideas to epics to move from the product ideation phase to the delivery phase.")
            maximumLineCount: 5
            elide: Text.ElideRight
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        JPDFilterChip {
            label: tab.details.text("createADeliveryTicket", "Create delivery ticket")
            maxLabelWidth: 150
            primary: true
            enabled: false
        }
        JPDFilterChip {
            label: tab.details.text("linkExistingTicket", "Link existing ticket")
            maxLabelWidth: 150
            enabled: false
        }
    }
    RowLayout {
        visible: tab.tickets.length > 0
        spacing: 8
        JpdValueStyleText {
            text: tab.details.text("deliveryProgress", "Delivery progress")
        }
        // Done, in progress and to do by their shares of the ideas' tickets.
        Row {
            id: bar

            objectName: "ideaDeliveryBar"
            Layout.preferredWidth: 200
            Layout.preferredHeight: 10
            readonly property real total: {
                let sum = 0;
                for (const part of tab.details.deliveryParts)
                    sum += part.share;
                return sum;
            }
            Repeater {
                model: tab.details.deliveryParts

                Rectangle {
                    required property var modelData

                    width: bar.total > 0 ? 200 * modelData.share / bar.total : 0
                    height: 5
                    anchors.verticalCenter: parent.verticalCenter
                    radius: modelData.roundStart || modelData.roundEnd ? 2.5 : 0
                    opacity: 0.6
                    color: Theme.colors[modelData.color]
                }
            }
        }
    }
    JpdValueStyleText {
        visible: tab.tickets.length > 0
        text: tab.details.text("deliveryTickets", "Delivery tickets")
        font.weight: 600
    }
    Repeater {
        model: tab.tickets

        RowLayout {
            id: ticket

            required property var modelData
            required property int index

            objectName: "ideaTicket_" + index
            Layout.fillWidth: true
            spacing: 5
            NetworkImage {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                url: ticket.modelData.icon
            }
            JpdValueStyleText {
                wrapMode: Text.NoWrap
                text: ticket.modelData.key
            }
            JpdValueStyleText {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                text: ticket.modelData.summary
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Rectangle {
                implicitWidth: status.implicitWidth + 12
                implicitHeight: status.implicitHeight + 6
                radius: 5
                color: Theme.colors[ticket.modelData.background]
                Label {
                    id: status

                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: ticket.modelData.status
                    font.weight: 600
                    color: Theme.colors[ticket.modelData.foreground]
                }
            }
        }
    }
}
