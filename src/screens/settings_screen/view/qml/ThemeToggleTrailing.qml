pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The dark-mode row's trailing control: the light and dark toggle, which
// saves and applies the chosen mode.
AnimatedThemeToggle {
    objectName: "themeToggle"
    dark: Theme.dark
    onThemeChosen: dark => Theme.setDark(dark)
}
