import QtQuick
import Trelliq.Theme

// The floating bar that reports a finished action; the screen's adapter says what and for how long.
Rectangle {
    id: bar

    required property string text

    objectName: "releasesMessageBar"
    height: label.implicitHeight + 24
    radius: 8
    color: Theme.colors.TextFieldBackground
    border.width: 1
    border.color: Theme.colors.TableBorder

    Text {
        id: label

        text: bar.text
        textFormat: Text.PlainText
        objectName: "releasesMessageText"
        anchors.fill: parent
        anchors.margins: 12
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.weight: Font.Medium
        color: Theme.colors.DashboardTitle
    }
}
