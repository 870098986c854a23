import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// One day: its date and the time logged on it.
Rectangle {
    id: header

    required property string day
    required property string total

    // A long day wraps at 20 points rather than lose its end on a narrow window.
    implicitHeight: Math.max(44, line.implicitHeight + 16)
    color: Theme.colors.SelectedChip

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: header.day
            wrapMode: Text.Wrap
            font.pixelSize: 20
            font.weight: Font.Medium
            color: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.SelectedChip)
        }
        Label {
            textFormat: Text.PlainText
            text: header.total
            font.pixelSize: 20
            font.weight: Font.Medium
            color: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.SelectedChip)
        }
    }
}
