pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// Text in one of the theme's text styles.
Text {
    property var textStyle: Theme.data.textTheme.bodyMedium

    color: Theme.pick(textStyle.color, Theme.data.colorScheme.onBackground)
    font: textStyle.font
    Behavior on color { ColorAnimation { duration: 200 } }
}
