import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A user's chip: the round avatar (the silhouette while it loads or when it fails) and the
// name; a group's or value's chip shows the label alone, and on a card (`plain`) only its
// text, in `ink`.
Rectangle {
    id: chip

    property string label
    property string avatar
    property bool person: true
    property bool plain: false
    property color ink: Theme.colors.AccentColor

    implicitWidth: content.implicitWidth + (chip.plain ? 0 : chip.person ? 12 : 24)
    implicitHeight: chip.plain ? content.implicitHeight : chip.person ? 36 : 32
    radius: height / 2
    color: chip.plain ? "transparent" : Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.12)

    Row {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        x: chip.person || chip.plain ? 0 : 12
        spacing: 16

        NetworkImage {
            visible: chip.person
            width: 36
            height: 36
            round: true
            url: chip.avatar
            errorSvg: GlyphIcons.svg("person", Theme.colors.GrayText)
        }
        Label {
            textFormat: Text.PlainText
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            color: chip.plain ? chip.ink : chip.person ? Theme.colors.GrayText : Theme.colors.AccentColor
            font.pixelSize: chip.plain ? 12 : 14
        }
    }
}
