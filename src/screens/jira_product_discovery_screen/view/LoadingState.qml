pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// Ten shimmering bars while the ideas load.
Rectangle {
    id: loading

    objectName: "jpdLoading"
    color: Theme.colors.Background

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 10
        Repeater {
            model: 10
            delegate: Rectangle {
                width: parent.width
                height: 100
                radius: 5
                color: Theme.colors.ShimmerBg
                clip: true
                Rectangle {
                    id: shine

                    width: parent.width / 3
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.colors.ShimmerBase }
                        GradientStop { position: 0.5; color: Theme.colors.ShimmerHighlight }
                        GradientStop { position: 1; color: Theme.colors.ShimmerBase }
                    }
                    NumberAnimation on x {
                        from: -shine.width
                        to: loading.width
                        duration: 1200
                        loops: Animation.Infinite
                        running: Theme.animated && loading.visible
                    }
                }
            }
        }
    }
}
