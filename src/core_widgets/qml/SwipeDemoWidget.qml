pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets

// Shows once per device that a tile can be swiped: after the first frame the
// tile slides a third of its width to the left and back over its background.
Item {
    id: root

    property string preferenceKey: "certificate_manager_tile_showcase"
    property alias tile: tileHolder.data
    property alias background: backgroundHolder.data

    implicitWidth: tileHolder.childrenRect.width
    implicitHeight: tileHolder.childrenRect.height

    SwipeHint {
        id: hint
        preferenceKey: root.preferenceKey
    }

    Item {
        id: backgroundHolder
        anchors.fill: parent
        visible: hint.due
    }

    Item {
        id: tileHolder
        width: root.width
        height: root.height
    }

    SequentialAnimation {
        id: slide
        NumberAnimation { target: tileHolder; property: "x"; to: -0.33 * root.width; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { target: tileHolder; property: "x"; to: 0; duration: 500; easing.type: Easing.InOutQuad }
        ScriptAction { script: hint.played() }
    }

    // Starts once the first layout is done, like a call made later.
    Timer {
        interval: 0
        running: true
        onTriggered: if (hint.read()) slide.start()
    }
}
