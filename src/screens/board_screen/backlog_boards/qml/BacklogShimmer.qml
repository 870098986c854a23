pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The backlog while it loads: a row of chip shapes over a row of column shapes, with a
// highlight moving down.
Item {
    id: shimmer

    objectName: "backlogShimmer"
    clip: true

    Column {
        anchors.fill: parent
        spacing: 1
        Row {
            spacing: 1
            Repeater {
                model: 7
                delegate: Rectangle {
                    width: 100
                    height: 40
                    radius: 50
                    color: Theme.colors.ShimmerBase
                }
            }
        }
        Row {
            id: columns

            height: shimmer ? Math.max(0, shimmer.height - 41) : 0
            spacing: 1
            Repeater {
                model: 7
                delegate: Rectangle {
                    width: 280
                    height: columns ? columns.height : 0
                    radius: 5
                    color: Theme.colors.ShimmerBg
                }
            }
        }
    }
    Rectangle {
        id: highlight

        width: parent.width
        height: 80
        opacity: 0.5
        color: Theme.colors.ShimmerHighlight
        NumberAnimation on y {
            from: -80
            to: shimmer.height
            duration: 1200
            loops: Animation.Infinite
        }
    }
}
