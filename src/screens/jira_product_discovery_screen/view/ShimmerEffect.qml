pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// Ten bars of set widths shimmering top to bottom while an idea's details load.
Column {
    id: shimmer

    spacing: 15

    Repeater {
        model: [100, 500, 200, 300, 400, 500, 500, 500, 500, 500]
        delegate: Item {
            id: row

            required property int modelData

            width: Math.min(row.modelData, shimmer.width)
            height: 40
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 15
                radius: 5
                color: Theme.colors.ShimmerBg
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    running: Theme.animated && shimmer.visible
                    NumberAnimation { from: 1; to: 0.5; duration: 600 }
                    NumberAnimation { from: 0.5; to: 1; duration: 600 }
                }
            }
        }
    }
}
