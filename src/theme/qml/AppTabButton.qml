pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A tab whose indicator fills the whole tab.
TabButton {
    id: control

    readonly property barThemes bars: Theme.themeData.bars

    contentItem: Text {
        text: control.text
        font.family: Theme.themeData.textTheme.labelLarge.font.family
        font.pixelSize: 14
        font.weight: control.checked ? Math.max(control.bars.tabLabelWeight, Font.Bold)
                                     : Math.max(control.bars.tabUnselectedLabelWeight, Font.Normal)
        color: control.checked ? (Theme.dark ? Theme.colors.SelectedChipFg : Theme.pick(control.bars.tabLabel, Theme.themeData.colorScheme.onBackground))
                               : Theme.pick(control.bars.tabUnselectedLabel, Theme.colors.GrayText)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 10
        color: control.checked ? Qt.alpha(Theme.pick(control.bars.tabIndicator, Theme.themeData.colorScheme.secondary), 0.16)
                               : "transparent"
        border.width: control.checked ? 1.5 : 0
        border.color: Theme.pick(control.bars.tabIndicator, Theme.themeData.colorScheme.secondary)
    }
}
