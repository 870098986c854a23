pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A selectable chip.
AbstractButton {
    id: control
    checkable: true
    padding: 8
    leftPadding: 14
    rightPadding: 14
    font: Theme.themeData.textTheme.labelLarge.font

    readonly property color labelColor: checked
        ? Theme.colors.SelectedChipFg
        : Theme.pick(Theme.themeData.buttons.chipLabel, Theme.themeData.colorScheme.onSurface)

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.labelColor
    }
    background: Rectangle {
        radius: height / 2
        color: control.checked ? Theme.pick(Theme.themeData.buttons.chipSelected, Theme.colors.SelectedChip)
                               : Theme.pick(Theme.themeData.buttons.chipBackground, Theme.themeData.colorScheme.surface)
        border.width: control.checked ? 0 : 1
        border.color: Theme.colors.TableBorder
    }
}
