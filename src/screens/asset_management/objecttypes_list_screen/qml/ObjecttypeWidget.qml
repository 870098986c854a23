pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// One node row of the type tree, indented by its depth on the reading-start side: the arrow of
// a node with children (a bullet otherwise), the icon, the name and the object count.
Item {
    id: node

    required property var row

    signal toggled()
    signal tapped()

    implicitHeight: 44
    LayoutMirroring.enabled: AppTexts.rightToLeft
    LayoutMirroring.childrenInherit: true

    MouseArea {
        objectName: node.objectName + "_tap"
        anchors.fill: content
        onClicked: node.tapped()
    }

    Row {
        id: content

        anchors.left: parent.left
        anchors.leftMargin: 8 + node.row.depth * 30
        height: parent.height
        spacing: 8

        Item {
            width: 28
            height: parent.height
            ToolButton {
                objectName: node.objectName + "_arrow"
                visible: node.row.hasChildren
                anchors.centerIn: parent
                width: 28
                height: 28
                contentItem: GlyphIcon {
                    name: node.row.expanded ? "chevronDown" : "forward"
                    color: Theme.colors.GrayText
                }
                onClicked: node.toggled()
            }
            Label {
                visible: !node.row.hasChildren
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: "\u2022"
                color: Theme.colors.LightGrayText
            }
        }
        NetworkImage {
            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            url: node.row.icon
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: node.row.name
            color: Theme.colors.GrayText
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: node.row.count !== ""
            width: Math.max(24, countLabel.implicitWidth + 10)
            height: 24
            radius: 12
            color: Theme.colors.UnselectedChip
            Label {
                id: countLabel

                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: node.row.count
                font.pixelSize: 11
                color: Theme.colors.LightGrayText
            }
        }
    }
}
