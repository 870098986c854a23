pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme

// The app window in the theme: the Material style follows the brand and the
// mode, and the page colour changes with a short fade.
ApplicationWindow {
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.themeData.primaryColor
    // The accent as the theme's colours give it: legible on the page.
    Material.accent: Theme.colors.AccentColor
    Material.background: Theme.themeData.scaffoldBackground
    // Controls' own glyphs and texts must read on the page in either mode.
    Material.foreground: Theme.readableOn(Theme.themeData.scaffoldBackground)
    font: Theme.themeData.textTheme.bodyMedium.font
    color: Theme.themeData.scaffoldBackground
    Behavior on color { enabled: Theme.animated; ColorAnimation { duration: 200 } }
}
