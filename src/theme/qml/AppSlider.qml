pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A slider with the accent track and thumb.
Slider {
    id: control

    readonly property selectionThemes selection: Theme.themeData.selection

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 200
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight
        radius: 2
        color: Theme.pick(control.selection.sliderInactiveTrack, Qt.alpha(Theme.themeData.colorScheme.secondary, 0.25))

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.pick(control.selection.sliderActiveTrack, Theme.themeData.colorScheme.secondary)
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: Theme.pick(control.selection.sliderThumb, Theme.themeData.colorScheme.secondary)
    }
}
