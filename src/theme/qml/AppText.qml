pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// Text in one of the theme's text styles.
Text {
    textFormat: Text.PlainText
    property var textStyle: Theme.themeData.textTheme.bodyMedium

    color: Theme.pick(textStyle.color, Theme.themeData.colorScheme.onBackground)
    font: textStyle.font
    Behavior on color { enabled: Theme.animated; ColorAnimation { duration: 200 } }
}
