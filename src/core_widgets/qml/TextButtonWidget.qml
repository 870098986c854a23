pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A flat text button with a body text as its label.
Button {
    id: root

    property var pressAction: null
    property string label

    flat: true
    contentItem: AppBodyText { text: root.label }
    onClicked: if (typeof root.pressAction === "function") root.pressAction.call(root)
}
