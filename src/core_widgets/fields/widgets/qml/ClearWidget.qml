import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The small grey cross of the fields that empties them.
ToolButton {
    implicitWidth: 28
    implicitHeight: 28
    contentItem: GlyphIcon {
        name: "close"
        implicitWidth: 16
        implicitHeight: 16
        color: Theme.legibleOn(Theme.colors.ActionsGray, Theme.colors.TextFieldBackground)
    }
}
