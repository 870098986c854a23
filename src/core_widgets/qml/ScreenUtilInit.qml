pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Trelliq.CoreWidgets

// The root of the scaled views: sets the scaling from the space it is given
// and builds its content only once that space has a width.
Item {
    id: root

    required property Component builder
    property size designSize: Qt.size(375, 815)
    property bool ready: false

    function refresh(): void {
        ready = ScreenUtil.init(width, height, Screen.devicePixelRatio, 0, designSize.width, designSize.height) || ready;
        if (ready)
            content.active = false, content.active = true;
    }

    onWidthChanged: refresh()
    onHeightChanged: refresh()
    Component.onCompleted: refresh()

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: root.builder
    }
}
