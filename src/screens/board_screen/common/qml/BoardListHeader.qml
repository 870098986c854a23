pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A column's or section's name and count; `menu` adds the three-dots icon.
Item {
    id: root

    required property string name
    required property string count
    property bool menu: false

    signal menuTapped()

    implicitHeight: 44

    Label {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: countText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: root.name
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.colors.GrayText
        readonly property bool mayElide: true
    }
    Label {
        id: countText

        objectName: "listCount"
        anchors.right: menuButton.visible ? menuButton.left : parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.count
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.colors.AccentColor
    }
    ToolButton {
        id: menuButton

        objectName: "sectionMenu"
        visible: root.menu
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        padding: 0
        contentItem: GlyphIcon {
            name: "more"
            rotation: 90
            color: Theme.colors.AccentColor
        }
        onClicked: root.menuTapped()
    }
}
