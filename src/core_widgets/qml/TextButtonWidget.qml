import QtQuick
import QtQuick.Controls

// A flat text button with a body text as its label.
Button {
    id: root

    property var pressAction: null
    property alias label: labelText.text

    flat: true
    contentItem: AppBodyText { id: labelText }
    onClicked: if (typeof root.pressAction === "function") root.pressAction()
}
