pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// A small headline: MontserratMedium 14, line height 1.4, at most 3 lines.
Text {
    textFormat: Text.PlainText
    font.family: "MontserratMedium"
    font.pixelSize: 14
    font.weight: Font.Normal
    lineHeight: 1.4
    color: Theme.pick(Theme.themeData.textTheme.displayLarge.color, Theme.themeData.colorScheme.onBackground)
    horizontalAlignment: Text.AlignLeft
    maximumLineCount: 3
    elide: Text.ElideRight
    wrapMode: Text.WordWrap
    width: Math.min(implicitWidth, ScreenUtil.screenWidth)
}
