pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// A horizontal divider line.
Rectangle {
    implicitHeight: Math.max(Theme.data.surfaces.dividerThickness, 1)
    implicitWidth: 100
    color: Theme.pick(Theme.data.surfaces.dividerColor, Theme.colors.TableBorder)
}
