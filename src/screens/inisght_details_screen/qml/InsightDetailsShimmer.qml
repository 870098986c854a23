pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The attributes while they load: five full-width bars on the shimmer's ground, the light
// passing down them from the top one to the bottom one.
Column {
    id: shimmer

    property real sweep

    objectName: "insightDetailsLoading"
    spacing: 8

    Repeater {
        model: 5

        delegate: Rectangle {
            id: bar

            required property int index

            width: shimmer.width
            height: 50
            color: Theme.colors.ShimmerBg

            Rectangle {
                width: parent.width
                height: 40
                color: Theme.colors.ShimmerBase

                // Brightest while the sweep passes this bar.
                Rectangle {
                    anchors.fill: parent
                    color: Theme.colors.ShimmerHighlight
                    opacity: Math.max(0, 1 - Math.abs(shimmer.sweep * 5 - bar.index - 0.5))
                }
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
