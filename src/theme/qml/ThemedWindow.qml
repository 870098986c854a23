pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme

// The app window in the theme: the Material style follows the brand and the
// mode, and the page colour changes with a short fade.
ApplicationWindow {
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.data.primaryColor
    Material.accent: Theme.data.colorScheme.secondary
    Material.background: Theme.data.scaffoldBackground
    Material.foreground: Theme.data.colorScheme.onBackground
    font: Theme.data.textTheme.bodyMedium.font
    color: Theme.data.scaffoldBackground
    Behavior on color { ColorAnimation { duration: 200 } }
}
