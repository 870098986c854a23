pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A card: a rounded surface with a soft shadow that grows with elevation.
Pane {
    id: control
    padding: 16

    readonly property surfaceThemes surfaces: Theme.themeData.surfaces

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: Math.max(control.surfaces.cardElevation, 0) / 2
            anchors.bottomMargin: -Math.max(control.surfaces.cardElevation, 0) / 2
            radius: 12
            color: Theme.pick(control.surfaces.cardShadow, Theme.colors.Shadow)
            opacity: Theme.dark ? 0.6 : 1
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.pick(control.surfaces.cardColor, Theme.themeData.colorScheme.surface)
            Behavior on color { enabled: Theme.animated; ColorAnimation { duration: 200 } }
        }
    }
}
