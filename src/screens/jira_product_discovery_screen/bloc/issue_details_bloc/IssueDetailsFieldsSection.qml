pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// One group of an idea's fields in a light frame: its title and chevron, a tap on which folds
// the fields away or back by height over 300 ms.
Rectangle {
    id: group

    property string title
    property var fields: []
    property bool expanded: true
    required property JpdFieldContext fieldContext

    signal toggled

    implicitHeight: heading.height + body.height + 2
    color: "transparent"
    border.width: 1
    border.color: "#EEEEEE"
    clip: true

    Item {
        id: heading

        x: 1
        y: 1
        width: group.width - 2
        height: 44

        Label {
            objectName: "ideaGroupTitle"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: group.title
            font.family: "Montserrat"
            font.weight: 600
            color: Theme.colors.PrimaryText
        }
        GlyphIcon {
            objectName: "ideaGroupChevron"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: "chevronDown"
            rotation: group.expanded ? 180 : 0
            color: "#757575"
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            visible: group.expanded
            color: "#EEEEEE"
        }
        TapHandler {
            objectName: "ideaGroupHeader"
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: group.toggled()
        }
    }
    Item {
        id: body

        anchors.top: heading.bottom
        x: 1
        width: group.width - 2
        height: group.expanded ? list.implicitHeight : 0
        clip: true
        Behavior on height {
            enabled: Theme.animated
            NumberAnimation {
                duration: 300
                easing.type: Easing.InOutQuad
            }
        }

        Column {
            id: list

            objectName: "ideaGroupFields"
            x: 12
            width: parent.width - 24
            visible: body.height > 0

            Repeater {
                model: group.fields

                JPDFieldViewHost {
                    required property jpdFieldView modelData

                    width: list.width
                    fieldView: modelData
                    context: group.fieldContext
                }
            }
        }
    }
}
