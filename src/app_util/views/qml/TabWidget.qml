pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// One chip-like tab: its title and, when it has one (even an empty one), a
// round badge.
Button {
    id: tab

    required property string title
    /// Undefined: no badge.
    property var badge
    property bool selected: false

    readonly property bool hasBadge: tab.badge !== undefined && tab.badge !== null

    leftInset: 0
    rightInset: 0
    leftPadding: 15
    rightPadding: 15
    topPadding: 5
    bottomPadding: 5
    implicitWidth: Math.min(150, Math.max(50, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.min(60, Math.max(40, implicitContentHeight + topPadding + bottomPadding))

    background: Rectangle {
        radius: 6
        color: tab.selected ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip
        border.width: tab.selected || tab.down ? 1 : 0
        border.color: Qt.darker(color, 1.1)
    }

    contentItem: RowLayout {
        spacing: 5
        // The title gives way first when the tab is too narrow.
        Text {
            textFormat: Text.PlainText
            objectName: "tabTitle"
            Layout.fillWidth: true
            // Whole pixels, as the layout hands them out: a fraction short elides.
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            elide: Text.ElideRight
            text: tab.title
            font.pixelSize: 12
            font.weight: tab.selected ? Font.Medium : Font.Normal
            color: tab.selected ? Theme.legibleOn(Theme.colors.SelectedChipFg, Theme.colors.SelectedChip)
                                : Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.UnselectedChip)
        }
        Rectangle {
            objectName: "tabBadge"
            visible: tab.hasBadge
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            radius: 8
            // Dark enough for the white count in either mode.
            color: Theme.legibleOn(Theme.colors.SelectedChipFg, "white")
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: tab.hasBadge ? String(tab.badge) : ""
                color: "white"
                font.pixelSize: 10
            }
        }
    }
}
