import QtQuick
import QtQuick.Layouts
import Trelliq.Theme

// A box that tells of a view still to come; it takes no touches.
Rectangle {
    implicitHeight: 42
    implicitWidth: Math.max(170, row.implicitWidth + 20)
    radius: 6
    color: "white"
    border.width: 1.3
    border.color: Theme.colors.AccentColor

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        spacing: 4
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "Compass (Coming Soon)"
            elide: Text.ElideRight
            maximumLineCount: 1
            font.weight: Font.DemiBold
            color: Theme.legibleOn(Theme.colors.AccentColor, "white")
        }
        Text {
            text: "\u25BE"
            font.pixelSize: 20
            color: Theme.legibleOn(Theme.colors.AccentColor, "white")
        }
    }
}
