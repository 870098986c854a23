pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The comments while they load: ten placeholder exchanges stacked from the bottom, each a
// message on the left (the avatar's circle beside three bars) and one on the right.
Item {
    id: shimmer

    objectName: "commentsShimmer"
    clip: true

    component Message: Row {
        id: message

        property bool mirrored: false
        property real barsWidth: 0

        layoutDirection: message.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 8

        Rectangle {
            width: 40
            height: 40
            radius: 20
            color: Theme.colors.ShimmerBase
        }
        Column {
            spacing: 6

            Repeater {
                model: [0.5, 0.3, 0.7]
                delegate: Rectangle {
                    required property real modelData
                    required property int index

                    x: message.mirrored ? message.barsWidth * (1 - modelData) : 0
                    width: message.barsWidth * modelData
                    height: message.mirrored && index === 2 ? 24 : 12
                    radius: 4
                    color: index === 1 ? Theme.colors.ShimmerHighlight : Theme.colors.ShimmerBase
                }
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 16

        Repeater {
            model: 10
            delegate: Column {
                width: shimmer.width - 24
                spacing: 12

                Message {
                    barsWidth: (shimmer.width - 24) * 0.6
                }
                Message {
                    anchors.right: parent.right
                    mirrored: true
                    barsWidth: (shimmer.width - 24) * 0.6
                }
            }
        }
    }
}
