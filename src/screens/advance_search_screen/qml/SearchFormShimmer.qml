import QtQuick
import Trelliq.Theme

// The builder's outline while its data loads: six fields (a label bar over an
// input bar), the two direction radios and the add-field button.
Item {
    id: shimmer

    objectName: "searchFormShimmer"
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.Background
    }

    Column {
        x: 16
        y: 10
        width: shimmer.width - 32
        spacing: 14

        Repeater {
            model: [100, 70, 45, 55, 110, 110]
            delegate: Column {
                required property int modelData
                width: parent ? parent.width : 0
                spacing: 8

                Rectangle {
                    width: parent.modelData
                    height: 14
                    radius: 4
                    color: Theme.colors.ShimmerBase
                }
                Rectangle {
                    width: parent.width
                    height: 54
                    radius: 6
                    color: Theme.colors.ShimmerHighlight
                }
            }
        }
        Row {
            spacing: 12
            Repeater {
                model: [40, 48]
                delegate: Row {
                    required property int modelData
                    spacing: 6
                    Rectangle {
                        width: 18
                        height: 18
                        radius: 9
                        color: Theme.colors.ShimmerBase
                    }
                    Rectangle {
                        width: parent.modelData
                        height: 14
                        radius: 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.colors.ShimmerBase
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 6
            Rectangle {
                width: 20
                height: 20
                radius: 10
                color: Theme.colors.ShimmerBase
            }
            Rectangle {
                width: 160
                height: 14
                radius: 4
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.colors.ShimmerBase
            }
        }
        Item {
            width: 1
            height: 12
        }
    }

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        running: shimmer.visible
        NumberAnimation { from: 1; to: 0.6; duration: 700 }
        NumberAnimation { from: 0.6; to: 1; duration: 700 }
    }
}
