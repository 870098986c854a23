import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A user's chip: the round avatar (the silhouette while it loads or when it fails) and the
// name; a group's or value's chip shows the label alone.
Rectangle {
    id: chip

    property string label
    property string avatar
    property bool person: true

    implicitWidth: content.implicitWidth + (chip.person ? 12 : 24)
    implicitHeight: chip.person ? 36 : 32
    radius: height / 2
    color: Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.12)

    Row {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        x: chip.person ? 0 : 12
        spacing: 16

        NetworkImage {
            visible: chip.person
            width: 36
            height: 36
            url: chip.avatar
            errorSvg: GlyphIcons.svg("person", Theme.colors.GrayText)
        }
        Label {
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            color: chip.person ? Theme.colors.GrayText : Theme.colors.AccentColor
            font.pixelSize: 14
        }
    }
}
