pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The floating action button.
RoundButton {
    id: control

    readonly property buttonThemes buttons: Theme.themeData.buttons

    implicitWidth: 56
    implicitHeight: 56
    font.pixelSize: 26
    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.pick(control.buttons.fabForeground, "white")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Math.max(control.buttons.fabRadius, 0)
        color: Theme.pick(control.buttons.fabBackground, Theme.themeData.colorScheme.secondary)
    }
}
