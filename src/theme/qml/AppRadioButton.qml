pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A radio button in the theme's fill colours.
RadioButton {
    id: control

    readonly property selectionThemes selection: Theme.themeData.selection
    readonly property color fill: control.checked
        ? Theme.pick(selection.radioFillSelected, Theme.themeData.colorScheme.secondary)
        : Theme.pick(selection.radioFillUnselected, Theme.colors.ActionsGray)

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: control.fill

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            visible: control.checked
            color: control.fill
        }
    }
    contentItem: AppText {
        text: control.text
        leftPadding: control.indicator.width + 10
        verticalAlignment: Text.AlignVCenter
    }
}
