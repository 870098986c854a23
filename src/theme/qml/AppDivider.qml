pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// A horizontal divider line.
Rectangle {
    implicitHeight: Math.max(Theme.themeData.surfaces.dividerThickness, 1)
    implicitWidth: 100
    color: Theme.pick(Theme.themeData.surfaces.dividerColor, Theme.colors.TableBorder)
}
