pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// One item of the bar or the rail: the outline drawing in grey, the filled
// one in the accent colour when selected, and the bell's badge.
ItemDelegate {
    id: item

    required property string glyph
    property bool selected: false
    property bool badgeShown: false
    property string badgeText
    property real glyphSize: 24

    implicitWidth: 56
    implicitHeight: 48

    contentItem: Item {
        HomeGlyph {
            anchors.centerIn: parent
            name: item.glyph
            size: item.glyphSize
            filled: item.selected
            color: item.selected ? Theme.colors.AccentColor : "grey"
        }
        HomeBadge {
            objectName: item.objectName + "Badge"
            visible: item.badgeShown && !item.selected
            text: item.badgeText
            x: parent.width / 2
            y: parent.height / 2 - item.glyphSize / 2 - 2
        }
    }
}
