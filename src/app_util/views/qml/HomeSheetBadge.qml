import QtQuick
import Trelliq.Theme

// The badge beside a title that opens the home sheet: a rounded box with a
// downward chevron. The title row around it takes the tap.
Rectangle {
    objectName: "homeSheetBadge"
    implicitWidth: 20
    implicitHeight: 20
    radius: 5
    color: Theme.colors.ShowHomeBottomSheetIconOut

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: "\u2304"
        font.pixelSize: 14
        color: Theme.colors.ShowHomeBottomSheetIconIn
    }
}
