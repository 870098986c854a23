pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// A circular icon button that runs its action as the pointer goes down and
// passes where it was touched. Its hover colour shows only once a pointer
// has hovered over it.
Item {
    id: root

    property alias icon: iconHolder.data
    property var action: null
    property color splashColor: Qt.rgba(0, 0, 0, 0.12)
    property color hoverColor: Qt.rgba(0, 0, 0, 0.04)
    property bool hoveredOnce: false

    implicitWidth: iconHolder.childrenRect.width + 24
    implicitHeight: iconHolder.childrenRect.height + 24

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: area.pressed ? root.splashColor : (root.hoveredOnce && area.containsMouse ? root.hoverColor : "transparent")
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    Item {
        id: iconHolder
        anchors.fill: parent
        anchors.margins: 12
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: if (containsMouse) root.hoveredOnce = true
        onPressed: mouse => {
            if (typeof root.action === "function")
                root.action(Qt.point(mouse.x, mouse.y));
        }
    }
}
