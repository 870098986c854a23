pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A flat button whose text carries the accent colour.
Button {
    id: control
    flat: true
    font: Theme.themeData.textTheme.labelLarge.font

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.pick(Theme.themeData.buttons.textButtonForeground, Theme.themeData.colorScheme.secondary)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 12
        color: control.down ? Qt.alpha(Theme.themeData.colorScheme.secondary, 0.12) : "transparent"
    }
}
