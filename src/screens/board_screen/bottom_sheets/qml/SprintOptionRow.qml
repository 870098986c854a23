import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// One row of the sprint actions sheet: an icon in the accent colour and a light grey title.
Rectangle {
    id: row

    required property string title
    required property string icon
    property bool large: false

    signal tapped()

    implicitHeight: 40
    color: Theme.colors.TextFieldBackground

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20
        GlyphIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: row.icon
            color: Theme.colors.AccentColor
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 64
            text: row.title
            font.pixelSize: row.large ? 16 : 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            color: Theme.colors.LightGrayText
        }
    }
    TapHandler {
        onTapped: row.tapped()
    }
}
