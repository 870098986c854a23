pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The calendar's shapes while it loads: three chips, three bars and two
// boxes, each shimmering from top to bottom.
Item {
    id: root

    objectName: "calendarLoading"

    Column {
        id: shapes

        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Row {
            spacing: 8
            Repeater {
                model: 3
                delegate: Rectangle {
                    width: 100
                    height: 45
                    radius: 10
                    color: Theme.colors.ShimmerBg
                }
            }
        }
        Repeater {
            model: [0, 100, 200]
            delegate: Rectangle {
                required property int modelData

                width: Math.min(shapes.width, root.width - modelData)
                height: 20
                radius: 10
                color: Theme.colors.ShimmerBg
            }
        }
        Repeater {
            model: 2
            delegate: Rectangle {
                width: shapes.width
                height: 200
                radius: 10
                color: Theme.colors.ShimmerBg
            }
        }
    }

    // The moving highlight over the shapes.
    Rectangle {
        id: sweep

        width: parent.width
        height: 80
        opacity: 0.5
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.colors.ShimmerBase
            }
            GradientStop {
                position: 0.5
                color: Theme.colors.ShimmerHighlight
            }
            GradientStop {
                position: 1
                color: Theme.colors.ShimmerBase
            }
        }
        NumberAnimation on y {
            running: root.visible && Theme.animated
            loops: Animation.Infinite
            from: -sweep.height
            to: root.height
            duration: 1200
        }
    }
}
