pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The board on its way: a row of chip shapes over a row of column shapes.
Item {
    id: root

    objectName: "boardLoading"
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.ShimmerBg
    }
    Column {
        x: 8
        y: 8
        spacing: 12
        Row {
            spacing: 8
            Repeater {
                model: 7
                Rectangle {
                    width: 100
                    height: 40
                    radius: 20
                    color: Theme.colors.ShimmerBase
                }
            }
        }
        Row {
            spacing: 8
            Repeater {
                model: 7
                Rectangle {
                    width: 300
                    height: 200
                    radius: 6
                    color: Theme.colors.ShimmerHighlight
                }
            }
        }
    }
}
