import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// No idea to show in the view, with the hint that filters may hide some.
Item {
    id: empty

    property string text

    objectName: "jpdEmpty"

    Label {
        anchors.centerIn: parent
        width: parent.width - 32
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: empty.text
        color: Theme.colors.GrayText
        font.pixelSize: 16
    }
}
