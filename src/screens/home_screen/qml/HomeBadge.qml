import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The unread count over the bell; empty while the count is being read.
Rectangle {
    id: badge

    property string text

    width: Math.max(14, label.implicitWidth + 6)
    height: 14
    radius: 7
    // Darkened where the brand colour is too light for the count to read on it.
    color: Theme.legibleOn(Theme.colors.SecondaryColor, Theme.colors.Background)

    Label {
        id: label
        textFormat: Text.PlainText

        anchors.centerIn: parent
        text: badge.text
        font.pixelSize: 9
        font.bold: true
        color: Theme.colors.Background
    }
}
