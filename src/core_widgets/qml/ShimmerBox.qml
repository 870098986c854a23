pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// A placeholder while content loads: a lighter band sweeps over the box from
// top to bottom, again and again (standing at the top where nothing animates).
Rectangle {
    id: box

    property bool sceneColour: true

    color: Theme.colors.ShimmerBase
    clip: true

    Rectangle {
        id: band

        property bool sceneColour: true

        objectName: "shimmerBand"
        width: box.width
        height: Math.max(24, box.height * 0.6)
        color: Theme.colors.ShimmerHighlight
        gradient: Gradient {
            GradientStop {
                position: 0
                color: box.color
            }
            GradientStop {
                position: 0.5
                color: band.color
            }
            GradientStop {
                position: 1
                color: box.color
            }
        }

        NumberAnimation on y {
            running: Theme.animated && box.visible
            from: -band.height
            to: box.height
            duration: 1200
            loops: Animation.Infinite
        }
    }
}
