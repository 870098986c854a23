import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// An icon and a count: grey with "0" for none or 0, else in the accent colour.
Row {
    id: count

    required property string svgPath
    property real iconWidth: 16
    property real iconHeight: 16
    property string text: "0"
    readonly property bool none: text === "0"
    readonly property color shade: none ? Theme.colors.GrayText : Theme.colors.AccentColor

    spacing: 5
    height: 35

    SvgImage {
        anchors.verticalCenter: parent.verticalCenter
        width: count.iconWidth
        height: count.iconHeight
        svg: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path fill='" + count.shade + "' d='" + count.svgPath + "'/></svg>"
    }
    JpdValueText {
        anchors.verticalCenter: parent.verticalCenter
        text: count.text
        color: count.none ? Theme.colors.PrimaryText : Theme.colors.AccentColor
    }
}
