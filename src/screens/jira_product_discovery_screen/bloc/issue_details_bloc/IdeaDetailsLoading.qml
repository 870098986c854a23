pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// While an idea's answers are on their way: four shimmering blocks, then the placeholder bars.
Column {
    id: loading

    objectName: "ideaDetailsLoading"
    spacing: 10

    Row {
        spacing: 10
        height: 40
        clip: true

        Repeater {
            model: [400, 300, 350, 100]

            Rectangle {
                required property int modelData

                width: Math.min(modelData, loading.width)
                height: 40
                radius: 4
                color: Theme.colors.ShimmerBg
            }
        }
    }
    ShimmerEffect {
        width: loading.width
    }
}
