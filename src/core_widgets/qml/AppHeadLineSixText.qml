pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The headline of the login, profile and settings screens; spaces become
// no-break spaces so that the words stay together.
Text {
    id: root
    textFormat: Text.PlainText

    required property string headline
    required property int fontSize
    property int fontWeight: Font.Bold
    property real padding: 0

    text: root.headline.replace(/ /g, "\u00a0")
    color: Theme.colors.PrimaryText
    font.family: "Montserrat"
    font.pixelSize: fontSize
    font.weight: fontWeight
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
    leftPadding: padding
    rightPadding: padding
    topPadding: padding
    bottomPadding: padding
}
