import QtQuick
import Trelliq.Theme

// The badge beside a title that opens the home sheet: a rounded box with a
// downward chevron. The title row around it takes the tap.
Rectangle {
    objectName: "homeSheetBadge"
    implicitWidth: 20
    implicitHeight: 20
    radius: 5
    // Darkened where the brand colour is too light for the chevron to read on it.
    color: Theme.legibleOn(Theme.colors.ShowHomeBottomSheetIconOut, Theme.colors.ShowHomeBottomSheetIconIn)

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: "\u2304"
        font.pixelSize: 16
        font.bold: true
        color: Theme.colors.ShowHomeBottomSheetIconIn
    }
}
