pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The details while they load: five cards of label bars, a round placeholder and a panel,
// the light passing down them from the top card to the bottom one.
Column {
    id: shimmer

    property real sweep

    objectName: "objectDetailsLoading"
    spacing: 10

    Repeater {
        model: 5

        delegate: Rectangle {
            id: card

            required property int index

            width: shimmer.width
            height: 160
            radius: 8
            color: Theme.colors.ShimmerBg

            Column {
                x: 10
                y: 10
                spacing: 8

                Rectangle {
                    width: card.width * 0.4
                    height: 12
                    color: Theme.colors.ShimmerBase
                }
                Row {
                    spacing: 8

                    Rectangle {
                        width: 28
                        height: 28
                        radius: 14
                        color: Theme.colors.ShimmerBase
                    }
                    Rectangle {
                        width: card.width * 0.5
                        height: 28
                        color: Theme.colors.ShimmerBase
                    }
                }
                Rectangle {
                    width: card.width - 20
                    height: 100
                    color: Theme.colors.ShimmerBase
                }
            }
            // Brightest while the sweep passes this card.
            Rectangle {
                anchors.fill: parent
                radius: card.radius
                color: Theme.colors.ShimmerHighlight
                opacity: 0.6 * Math.max(0, 1 - Math.abs(shimmer.sweep * 5 - card.index - 0.5))
            }
        }
    }

    NumberAnimation on sweep {
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
        running: shimmer.visible
    }
}
