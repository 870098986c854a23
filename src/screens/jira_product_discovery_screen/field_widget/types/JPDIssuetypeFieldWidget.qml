pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The idea's type icon, in the idea details only; an empty address asks nothing.
Item {
    id: view

    required property JpdFieldContext context
    required property jpdValue value
    property bool isDetails: false
    readonly property string url: context.issueTypeIcon(value)

    visible: isDetails
    implicitWidth: isDetails ? 19 : 0
    implicitHeight: isDetails ? 19 : 0

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: "transparent"
        clip: true

        NetworkImage {
            objectName: "jpdIssueTypeIcon"
            anchors.fill: parent
            visible: view.url !== ""
            url: view.url
        }
    }
}
