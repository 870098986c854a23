pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// One object of a list: its avatar and "key - name".
MouseArea {
    id: object

    // The row's roles of the list's model.
    required property string title
    required property string icon

    signal tapped()

    height: 46
    onClicked: object.tapped()

    Item {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        NetworkImage {
            id: avatar

            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            url: object.icon
        }
        Label {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: object.title
            elide: Text.ElideRight
            font.pixelSize: 16
            color: Theme.colors.LightGrayText
        }
    }
}
