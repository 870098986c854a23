pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme as T

// The modal spinner shown while a request runs; taps outside do nothing.
Rectangle {
    color: "#1f000000"

    TapHandler {}

    Rectangle {
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 8
        color: "transparent"

        BusyIndicator {
            anchors.fill: parent
            running: true
            palette.dark: T.Theme.themeData.colorScheme.primary
        }
    }
}
