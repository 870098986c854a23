pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The form's outline while the time tracking loads: the stopwatch's circle
// beside two bars, then four labels each over a field.
Column {
    id: shimmer

    objectName: "logWorkLoading"
    spacing: 12

    Row {
        spacing: 12
        Rectangle {
            width: 70
            height: 70
            radius: 35
            color: Theme.colors.ShimmerBase
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Rectangle {
                width: 100
                height: 12
                color: Theme.colors.ShimmerBg
            }
            Rectangle {
                width: 200
                height: 12
                color: Theme.colors.ShimmerBg
            }
        }
    }
    Repeater {
        model: 4
        delegate: Column {
            width: shimmer.width
            spacing: 8
            Rectangle {
                width: 100
                height: 12
                color: Theme.colors.ShimmerBg
            }
            Rectangle {
                width: parent.width
                height: 55
                radius: 7
                color: Theme.colors.ShimmerHighlight
            }
        }
    }
}
