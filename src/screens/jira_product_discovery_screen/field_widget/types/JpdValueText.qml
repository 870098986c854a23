import QtQuick
import Trelliq.Theme

// A field's value in the value style: 14, one line cut with an ellipsis.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: 14
    color: Theme.colors.PrimaryText
}
