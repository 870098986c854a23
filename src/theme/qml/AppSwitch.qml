pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A switch in the brand's switch colours.
Switch {
    id: control

    readonly property selectionThemes selection: Theme.themeData.selection

    // The label starts after the track, so that nothing of the track lies under its text.
    leftPadding: indicator.width + 12
    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 32
        x: control.leftInset
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? Theme.pick(control.selection.switchTrackOn, Theme.themeData.colorScheme.secondary)
                               : Theme.pick(control.selection.switchTrackOff, Theme.colors.ActionsGray)
        Behavior on color { enabled: Theme.animated; ColorAnimation { duration: 150 } }

        Rectangle {
            width: control.checked ? 24 : 16
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 4 : 8
            color: control.checked ? Theme.pick(control.selection.switchThumbOn, "white")
                                   : Theme.pick(control.selection.switchThumbOff, "white")
            Behavior on x { enabled: Theme.animated; NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
    contentItem: AppText {
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
}
