pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A checkbox filled with the accent when checked.
CheckBox {
    id: control

    readonly property selectionThemes selection: Theme.themeData.selection

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: 4
        color: control.checked ? Theme.pick(control.selection.checkboxFillSelected, Theme.themeData.colorScheme.secondary)
                               : "transparent"
        border.width: control.checked ? 0 : 2
        border.color: Theme.pick(control.selection.checkboxFillUnselected, Theme.colors.ActionsGray)

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: control.checked
            text: "\u2713"
            font.pixelSize: 14
            font.bold: true
            color: Theme.pick(control.selection.checkboxCheck, "white")
        }
    }
    contentItem: AppText {
        text: control.text
        leftPadding: control.indicator.width + 10
        verticalAlignment: Text.AlignVCenter
    }
}
