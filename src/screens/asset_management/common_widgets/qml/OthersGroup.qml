pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// One group of the global search section: a subheading (a fold when the section has two
// groups, open at first) over its rows of picture and text.
Column {
    id: group

    required property string title
    required property var rows
    required property string rowName
    property bool foldable: false
    property bool open: true

    signal tapped(int index)

    spacing: 6

    MouseArea {
        objectName: group.objectName + "Heading"
        width: group.width
        height: 32
        enabled: group.foldable
        onClicked: group.open = !group.open

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            GlyphIcon {
                visible: group.foldable
                name: group.open ? "chevronDown" : "forward"
                color: Theme.colors.GrayText
            }
            Label {
                textFormat: Text.PlainText
                text: group.title
                font.pixelSize: 14
                font.bold: true
                color: Theme.colors.GrayText
            }
        }
    }
    Repeater {
        model: group.open ? group.rows : []
        MouseArea {
            id: row

            required property var modelData
            required property int index

            objectName: group.rowName + "_" + index
            width: group.width
            height: 40
            onClicked: group.tapped(row.index)

            NetworkImage {
                id: picture

                width: 30
                height: 30
                anchors.verticalCenter: parent.verticalCenter
                url: row.modelData.icon
            }
            Label {
                anchors.left: picture.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.modelData.title
                elide: Text.ElideRight
                color: Theme.colors.LightGrayText
            }
        }
    }
}
