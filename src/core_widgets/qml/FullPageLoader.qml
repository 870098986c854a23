pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.CoreWidgets

// A busy page: the app's width, the given height (the app's height when none).
Rectangle {
    id: root

    property color indicatorColor: "gray"
    property real pageHeight: -1

    implicitWidth: ScreenUtil.screenWidth
    implicitHeight: pageHeight >= 0 ? pageHeight : ScreenUtil.screenHeight

    BusyIndicator {
        anchors.centerIn: parent
        running: true
        palette.dark: root.indicatorColor
    }
}
