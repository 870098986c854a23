import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav

// The create page's way back: closing the page resets its form.
ToolButton {
    objectName: "createBack"
    contentItem: GlyphIcon {
        name: "back"
        color: Theme.colors.ScreenTitle
    }
    onClicked: Nav.Navigator.pop()
}
