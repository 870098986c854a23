pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// One choice of the attachment sheet: an icon in a 50 x 50 circle over a
// one-line label.
Item {
    id: root

    required property real maxWidth
    property color circleColor: Theme.colors.PrimaryColor
    property string label
    property alias icon: iconHolder.data
    property bool insetIcon: false
    property var action: null

    width: maxWidth * 0.27
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 10
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            radius: 25
            color: root.circleColor
            Item {
                id: iconHolder
                anchors.fill: parent
                anchors.margins: root.insetIcon ? 8 : 0
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.label.replace(/ /g, "\u00a0")
            font.family: "Montserrat"
            font.pixelSize: 14
            color: Theme.colors.GrayText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: if (typeof root.action === "function") root.action.call(root)
    }
}
