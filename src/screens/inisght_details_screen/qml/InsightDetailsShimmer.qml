pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The attributes while they load: five full-width bars on the shimmer's ground, the light
// passing down them from the top one to the bottom one.
ListView {
    id: shimmer

    property real sweep

    objectName: "insightDetailsLoading"
    interactive: false
    spacing: 8
    model: 5
    delegate: Item {
        id: bar

        required property int index

        width: ListView.view.width
        height: 50

        Rectangle {
            width: parent.width
            height: 40
            color: Theme.colors.ShimmerBg

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                color: Math.abs(shimmer.sweep * 5 - bar.index - 0.5) < 0.5 ? Theme.colors.ShimmerHighlight
                                                                          : Theme.colors.ShimmerBase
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
