import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A date that can be tapped: a chip of a calendar icon, the date and a down arrow; on a card
// the date's text alone.
Rectangle {
    id: chip

    property string text
    property bool isIssueList: false

    signal tapped()

    objectName: "dateChip"
    implicitWidth: content.implicitWidth + (chip.isIssueList ? 0 : 24)
    implicitHeight: content.implicitHeight + (chip.isIssueList ? 0 : 14)
    radius: height / 2
    color: chip.isIssueList ? "transparent" : Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.12)

    Row {
        id: content

        // A card's date starts its cell; a chip's stands in its middle.
        x: chip.isIssueList ? 0 : (chip.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        SvgImage {
            objectName: "dateChipCalendar"
            visible: !chip.isIssueList
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke-width="2" stroke="'
                 + Theme.colors.AccentColor + '"><rect x="3" y="5" width="18" height="16" rx="2"/><path d="M3 10h18M8 3v4M16 3v4"/></svg>'
        }
        Item {
            visible: !chip.isIssueList
            width: 16
            height: 1
        }
        Label {
            textFormat: Text.PlainText
            objectName: "dateChipText"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            color: Theme.colors.LightGrayText
            font.pixelSize: chip.isIssueList ? 12 : 14
        }
        Item {
            visible: !chip.isIssueList
            width: 8
            height: 1
        }
        SvgImage {
            visible: !chip.isIssueList
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke-width="2" stroke="'
                 + Theme.colors.LightGrayText + '"><path d="M6 9l6 6 6-6"/></svg>'
        }
    }
    TapHandler {
        enabled: !chip.isIssueList
        onTapped: chip.tapped()
    }
}
