pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Trelliq.CoreWidgets

// The root of the scaled views: sets the scaling from the space it is given
// and builds its content once that space has a width. Later changes of the
// space only rescale: the content is never rebuilt, so a resize keeps what
// the user typed, and bindings on the scaling follow it.
Item {
    id: root

    required property Component builder
    property size designSize: Qt.size(375, 815)
    readonly property bool ready: content.active

    function refresh(): void {
        if (ScreenUtil.init(width, height, Screen.devicePixelRatio, 0, designSize.width, designSize.height))
            content.active = true;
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
