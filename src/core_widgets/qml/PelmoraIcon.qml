pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// One icon of the app's set, in the theme's current colours.
SvgImage {
    required property string name

    svg: PelmoraSVGIcons.named(name, Theme.colors.AccentColor, Theme.colors.ActionsGray)
}
