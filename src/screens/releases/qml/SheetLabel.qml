import QtQuick
import Trelliq.Theme

// A small label above a field of a version sheet.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 12
    color: Theme.colors.SecondaryText
}
