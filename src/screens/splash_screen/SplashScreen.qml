pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The brand's name and a busy indicator on the plain page background.
Pane {
    id: splash

    required property string appName

    padding: 0

    Column {
        anchors.centerIn: parent
        spacing: 24

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: splash.appName
            font.pixelSize: 28
        }

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: splash.visible
        }
    }
}
