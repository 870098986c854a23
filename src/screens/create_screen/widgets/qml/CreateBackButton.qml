import QtQuick
import QtQuick.Controls
import Trelliq.Navigation as Nav

// The create page's way back: closing the page resets its form.
ToolButton {
    objectName: "createBack"
    text: "\u2190"
    onClicked: Nav.Navigator.pop()
}
