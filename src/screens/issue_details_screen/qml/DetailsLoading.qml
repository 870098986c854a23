pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The placeholder while an issue loads: five skeleton cards under a shimmer.
ListView {
    id: loading

    objectName: "detailsLoading"
    model: 5
    spacing: 10
    interactive: false
    clip: true

    delegate: Item {
        id: card

        required property int index

        width: loading.width
        height: 330

        Column {
            id: lines

            x: 16
            y: 12
            width: card.width - 32
            spacing: 10

            Repeater {
                model: [0.4, 0.25, 1, 0.6, 1, 0.5]
                delegate: Rectangle {
                    required property real modelData
                    required property int index

                    width: lines.width * modelData
                    height: modelData === 1 ? 100 : 14
                    radius: 5
                    color: Theme.colors.ShimmerBg
                }
            }
        }
        // One sweep of light from top to bottom, again and again.
        Rectangle {
            id: shine

            width: card.width
            height: 60
            opacity: 0.5
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Theme.colors.ShimmerHighlight }
                GradientStop { position: 1; color: "transparent" }
            }
            NumberAnimation on y {
                from: 0
                to: card.height
                duration: 1200
                loops: Animation.Infinite
                running: Theme.animated
            }
        }
    }
}
