import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A horizontal rule.
Item {
    property var block: ({})
    property JpdFieldContext context

    implicitHeight: 9

    Rectangle {
        objectName: "jpdRule"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: Theme.colors.LightGrayText
    }
}
