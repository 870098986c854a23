pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// One small line of the settings header below the name.
Label {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: Theme.colors.GrayText
    font.pixelSize: 11
}
