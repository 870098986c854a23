import QtQuick
import Trelliq.Theme
import Trelliq.FieldWidgets

// A stored sprint date with a calendar icon; a tap opens its picker.
Item {
    id: dateBox

    required property string text

    signal tapped()

    anchors.fill: parent
    anchors.leftMargin: 8
    anchors.rightMargin: 8

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        CalendarGlyph {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.colors.AccentColor
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: dateBox.text
            font.pixelSize: 14
            color: Theme.colors.PrimaryText
        }
    }
    TapHandler {
        enabled: dateBox.enabled
        onTapped: dateBox.tapped()
    }
}
