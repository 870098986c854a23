import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A value in a chip; on a card the value's text alone.
Rectangle {
    id: chip

    property string title
    property bool isIssueList: false

    objectName: "valueChip"
    implicitWidth: label.implicitWidth + (chip.isIssueList ? 0 : 24)
    implicitHeight: label.implicitHeight + (chip.isIssueList ? 0 : 14)
    radius: height / 2
    color: chip.isIssueList ? "transparent" : Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.12)

    Label {
        id: label
        textFormat: Text.PlainText

        anchors.centerIn: parent
        text: chip.title
        color: Theme.colors.AccentColor
        font.pixelSize: chip.isIssueList ? 12 : 14
    }
}
