pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The raised button.
Button {
    id: control

    readonly property buttonThemes buttons: Theme.themeData.buttons

    leftPadding: Math.max(buttons.raisedPaddingHorizontal, 0)
    rightPadding: leftPadding
    topPadding: Math.max(buttons.raisedPaddingVertical, 0)
    bottomPadding: topPadding
    implicitHeight: 40
    font: Theme.themeData.textTheme.labelLarge.font

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.pick(control.buttons.raisedForeground, Theme.themeData.colorScheme.onSecondary)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Math.max(control.buttons.raisedRadius, 0)
        color: Theme.pick(control.buttons.raisedBackground, Theme.themeData.colorScheme.secondary)
        opacity: control.enabled ? (control.down ? 0.85 : 1) : 0.4
        border.width: 0
    }
}
