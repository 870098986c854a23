pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// The frame of the picker sheets: on a phone a bottom sheet with a drag
// handle, on a tablet or desktop window a dialog panel without one. Between
// 20 % of the window height plus 40 and 90 % of it; the keyboard lifts it.
// With `doneLabel` set a button at the bottom right closes it. The content
// fills the body (give it `anchors.fill: parent`).
Item {
    id: root

    property bool dialog: false
    property real windowHeight: 815
    property string doneLabel: ""
    default property alias content: body.data

    signal done()

    // The on-screen keyboard's height, from the window that shows the sheet.
    property real keyboardHeight: 0
    // What the content asks for.
    readonly property real contentHeight: body.children.length > 0 ? body.children[0].implicitHeight : 0

    implicitWidth: 375
    implicitHeight: Math.min(windowHeight * 0.9,
                             Math.max(windowHeight * 0.2 + 40,
                                      handle.height + root.contentHeight + footer.height + 16))

    transform: Translate {
        y: -root.keyboardHeight
        Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.colors.TextFieldBackground
        radius: 20
        // Square bottom corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    Item {
        id: handle
        width: parent.width
        height: root.dialog ? 0 : 30
        visible: !root.dialog
        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 8
            radius: 50
            color: Theme.colors.PrimaryColor
        }
    }

    Item {
        id: body
        anchors.top: handle.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.doneLabel === "" ? 0 : 48
        visible: root.doneLabel !== ""
        Button {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            onClicked: root.done()
            contentItem: Text {
                text: root.doneLabel
                color: Theme.colors.PrimaryColor
            }
        }
    }
}
