pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The standard text: Montserrat over the theme's medium body style, centred,
// 14, at most 10 lines ending in an ellipsis; the system text scale is not applied.
Text {
    id: root
    textFormat: Text.PlainText

    property int textSize: 14
    property int fontWeight: Font.Normal
    property bool italic: false
    property real maxWidth: ScreenUtil.screenWidth
    property real minWidth: 0
    property real padding: 0
    property bool softwrap: true
    property var pressAction: null

    color: Theme.pick(Theme.themeData.textTheme.bodyMedium.color, Theme.themeData.colorScheme.onBackground)
    font.family: "Montserrat"
    font.pixelSize: textSize
    font.weight: fontWeight
    font.italic: italic
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 10
    elide: Text.ElideRight
    wrapMode: softwrap ? Text.WordWrap : Text.NoWrap
    leftPadding: padding
    rightPadding: padding
    topPadding: padding
    bottomPadding: padding
    width: Math.max(minWidth, Math.min(implicitWidth, maxWidth))

    MouseArea {
        anchors.fill: parent
        enabled: typeof root.pressAction === "function"
        onClicked: root.pressAction.call(root)
    }
}
