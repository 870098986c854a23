import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    width: 400
    height: 800
    visible: true
    title: qsTr("Trelliq")

    Label {
        anchors.centerIn: parent
        text: root.title
    }
}
